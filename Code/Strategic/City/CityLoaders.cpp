/*
 * Opens the capital's image, animation and sound containers and makes layer pictures from them.
 * Open builds a complete set before making it the program's single instance, which Get hands out
 * and Close destroys. Sounds also need CreateSoundPlayer: without a player, PlaySound answers
 * false and StopSounds does nothing.
 */
#include "Strategic/City/CityLoaders.h"

#include "Base/Containers/CMemPool.h"
#include "Base/Files/CWdbIndex.h"
#include "Base/Random.h"
#include "Base/Shell/CGlobalServices.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Sound/CSoundHolder.h"
#include "Engine/Video/CSmackAnim.h"
#include "Strategic/City/CCity2DAnim.h"
#include "Strategic/City/CCity2DImage.h"

#include <cstdio>
#include <utility>

namespace
{
std::unique_ptr<CityLoaders>& CityLoadersInstance()
{
  static std::unique_ptr<CityLoaders> loaders;
  return loaders;
}
} // namespace

bool CityLoaders::Open(ErrorSink errors, const char* images, const char* records, const char* sounds,
                       const SmartPtr<CMemPool>& pool)
{
  if (images == nullptr || records == nullptr || sounds == nullptr || !pool)
    return false;
  SmartPtr<ImageDb> db(new ImageDb(images));
  auto index = std::make_unique<CNamedRecordIndex>(records);
  SmartPtr<CWdbIndex> bank(new CWdbIndex(sounds));
  if (!db->IsOk() || !index->IsOpen() || !bank->IsOpen())
    return false;
  std::unique_ptr<CityLoaders> loaders(new CityLoaders);
  loaders->m_errors = std::move(errors);
  loaders->m_pool = pool;
  loaders->m_db = db;
  loaders->m_store = std::make_unique<ImageStore>(db, pool);
  loaders->m_records = std::move(index);
  loaders->m_sounds = bank;
  // Storing the new set destroys the one before it, so a pointer from an earlier Get must not be
  // kept across Open or Close.
  CityLoadersInstance() = std::move(loaders);
  // The loaders end with the program's other services, before the pools
  // and the sound system they draw on.
  CGlobalServices::Started("CityLoaders", &CityLoaders::Close);
  return true;
}

CityLoaders* CityLoaders::Get()
{
  return CityLoadersInstance().get();
}

void CityLoaders::Close()
{
  CityLoadersInstance().reset();
}

// Members are destroyed in reverse order of declaration, so the sound player goes before the bank
// and the pool it was made with.
CityLoaders::~CityLoaders() = default;

C2DImage* CityLoaders::MakeImage(const char* name)
{
  const CImageProxy image = m_store ? m_store->GetImage(name) : CImageProxy();
  if (image.IsEmpty())
  {
    ReportError(name, "IMAGE");
    return nullptr;
  }
  return new CCity2DImage(new CImageRleProxy(image));
}

C2DImage* CityLoaders::MakeAnim(const char* name, int delaySeconds, int randomDelaySeconds, const char* sound)
{
  // Animations are looked up by name plus extension: "TOWER" opens the record "TOWER.SMK".
  const std::string record = std::string(name) + ".SMK";
  std::uint32_t size = 0;
  const OsFile file = m_records ? m_records->OpenRecord(record.c_str(), &size) : kInvalidOsFile;
  CSmackAnim* animation = nullptr;
  if (file != kInvalidOsFile)
  {
    animation = CSmackAnim::Open(file, size, record.c_str(), true, 0, m_pool);
    // The file handle is closed here only when no animation was made from it; after a success it
    // is left to the animation.
    if (animation == nullptr)
      OsCloseFile(file);
  }
  if (animation == nullptr)
  {
    ReportError(name, "ANIM");
    return nullptr;
  }
  const CityAnimTimer timer(delaySeconds, randomDelaySeconds, [](unsigned n) { return RandomCrt(n); });
  return new CCity2DAnim(animation, timer, sound != nullptr ? sound : "",
                         [](const char* played)
                         {
                           // The loaders are looked up when the sound is due instead of being
                           // captured, so an animation that outlives them plays nothing and never
                           // calls a destroyed object.
                           if (CityLoaders* loaders = CityLoaders::Get())
                             loaders->PlaySound(played);
                         });
}

void CityLoaders::StopSounds()
{
  if (m_player)
    m_player->StopAll();
}

bool CityLoaders::PlaySound(const char* name)
{
  if (!m_player)
    return false;
  if (name == nullptr || !m_player->Load(name))
  {
    // A null name is reported as empty text, because the %s in the message needs a string.
    ReportError(name != nullptr ? name : "", "SOUND");
    return false;
  }
  return m_player->Play(name, nullptr) != 0;
}

void CityLoaders::ReportError(const char* name, const char* type) const
{
  if (!m_errors)
    return;
  char line[256];
  // A longer message is cut to 255 characters plus the closing zero.
  std::snprintf(line, sizeof line, "CityLoaders: Error of type %s with '%s'", type, name);
  m_errors(line);
}

void CityLoaders::CreateSoundPlayer()
{
  // A player that already exists is kept, so repeated calls do not cut off its sounds.
  if (!m_player && m_sounds)
    m_player = std::make_unique<CSoundHolder>(m_pool, m_sounds);
}

void CityLoaders::DestroySoundPlayer()
{
  m_player.reset();
}
