#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Strategic/City/ICityPictures.h"

#include <functional>
#include <memory>
#include <string>

class CMemPool;
class CNamedRecordIndex;
class CSoundHolder;
class CWdbIndex;
class ImageDb;
class ImageStore;

// The capitals' picture files: the image database "capital.dbi", the
// animations of "capital.ff" and the sound bank "capital.wdb", one set for
// the program once opened, with the capital's sound player while a capital
// screen is open. Missing pictures and sounds are reported as
// "CityLoaders: Error of type %s with '%s'".
class CityLoaders : public ICityPictures
{
public:
  using ErrorSink = std::function<void(const std::string&)>;

  // Opens the three files; only when all three open do they replace the
  // program's loaders.
  static bool Open(ErrorSink errors, const char* images, const char* records, const char* sounds,
                   const SmartPtr<CMemPool>& pool);
  // The program's loaders, null until opened.
  static CityLoaders* Get();
  static void Close();

  ~CityLoaders() override;

  C2DImage* MakeImage(const char* name) override;
  C2DImage* MakeAnim(const char* name, int delaySeconds, int randomDelaySeconds, const char* sound) override;
  void StopSounds() override;

  // False at once without a sound player; false after a report when the
  // bank lacks the sound.
  bool PlaySound(const char* name);
  void ReportError(const char* name, const char* type) const;
  void CreateSoundPlayer();
  void DestroySoundPlayer();

private:
  CityLoaders() = default;

  ErrorSink m_errors;
  SmartPtr<CMemPool> m_pool;
  SmartPtr<ImageDb> m_db;
  std::unique_ptr<ImageStore> m_store;
  std::unique_ptr<CNamedRecordIndex> m_records;
  SmartPtr<CWdbIndex> m_sounds;
  std::unique_ptr<CSoundHolder> m_player;
};
