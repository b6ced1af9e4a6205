#pragma once

#include "Base/Containers/SmartPtr.h"

#include <filesystem>
#include <memory>

class CAutoDialog;
class CLogFile;
class ImageDb;
class ImageStore;

namespace zvtest
{
// What the battle screen draws with, as the scene program and the battle
// frame benchmark set it up from an installed tree: the fonts, the
// interface pictures and dialogs, the interface texts, the image tables
// and the units' battle pictures and clips.
class BattleScreenScene
{
public:
  explicit BattleScreenScene(CLogFile& log);
  ~BattleScreenScene();
  BattleScreenScene(const BattleScreenScene&) = delete;
  BattleScreenScene& operator=(const BattleScreenScene&) = delete;

  // Loads everything from the tree's root; false with the reason printed.
  bool Load(const std::filesystem::path& root);
  // The interface pictures' palette on the primary display, the colour
  // tables built from it and the dialogs handed to the interface; the
  // display must exist.
  void UsePalette();
  // Lets go of the dialogs and texts; the interface manager goes first.
  void Release();

private:
  CLogFile& m_log;
  SmartPtr<ImageDb> m_images;
  std::unique_ptr<ImageStore> m_store;
  std::unique_ptr<CAutoDialog> m_dialogs;
};
}
