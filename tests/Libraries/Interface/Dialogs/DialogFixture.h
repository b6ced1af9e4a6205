#pragma once

#include "Base/CLogFile.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Containers/SmartPtr.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "InterfaceFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace zvtest
{
// The interface fixture with an image database of a few named squares
// (each filled with the colour of its index), a log that writes, and a
// dialog-script manager over them.
class DialogFixture : public InterfaceFixture
{
protected:
  explicit DialogFixture(bool withShell = false);
  ~DialogFixture() override;

  // The colour each test image is filled with, by name.
  static std::uint8_t ColourOf(const std::string& name);
  // Loads the script text into the manager.
  void Load(const std::string& script);
  // The lines written to the log so far.
  std::vector<std::string> LogLines();

  std::unique_ptr<CLogFile> m_log;
  SmartPtr<ImageDb> m_db;
  std::unique_ptr<ImageStore> m_store;
  std::unique_ptr<CAutoDialog> m_dialogs;
};

// The names of the test images: 20 by 10 pixels, BACK1 and BACK2 200 by 100.
extern const char* const kTestImages[];
}
