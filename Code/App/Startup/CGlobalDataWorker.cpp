#include "App/Startup/CGlobalDataWorker.h"

#include "App/Startup/CStartupPictures.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Settings/CKelSettings.h"
#include "Base/Settings/SettingsPaths.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Platform/Os/CScopedLock.h"
#include "Platform/Os/MessageBox.h"

#include <utility>

CGlobalDataWorker::CGlobalDataWorker(std::string folder, std::int32_t language, std::string terrainFile,
                                     std::unique_ptr<CStartupPictures> pictures)
    : m_folder(std::move(folder)), m_language(language), m_terrainFile(std::move(terrainFile)),
      m_environment(OpenDbEnvironment("Kelmora")), m_pictures(std::move(pictures))
{
  m_thread.Start([this] { return Run(); });
  // A box shown during the start (a start-up error above all) is drawn by a
  // forked process: the load stops first, and what is left of it runs on
  // the caller's thread as after any end.
  m_settleBeforeBox = AddBeforeMessageBox([this] { Stop(); });
}

CGlobalDataWorker::~CGlobalDataWorker()
{
  RemoveBeforeMessageBox(m_settleBeforeBox);
  Stop();
}

void CGlobalDataWorker::Stop()
{
  m_stop = true;
  m_thread.Join(INFINITE);
}

std::unique_ptr<CGlobalDataWorker> CGlobalDataWorker::Start(const CKelSettings& settings)
{
  // The terrain tiles' store draws on its pool: the pools are made here,
  // before the worker reads them.
  ImgLibPools::Create();
  return std::make_unique<CGlobalDataWorker>(settings.GetGlobalsFolder(), settings.GetLanguage(),
                                             ComposePath(settings.GetImgs1Folder(), "terrain.dbi"),
                                             std::make_unique<CStartupPictures>(settings.GetImgs1Folder(),
                                                                                settings.GetImgs2Folder(),
                                                                                settings.GetImgDataFolder()));
}

int CGlobalDataWorker::Run()
{
  GlobalLoadResult result{1, ""};
  while (result.code > 0 && !m_stop)
  {
    result = LoadGlobalData(m_folder.c_str(), m_environment.Get(), m_language);
    Give(result);
  }
  if (result.code == 0)
    LoadAfterData();
  CScopedLock lock(&m_lock);
  m_ended = true;
  lock.Unlock();
  m_answered.Set();
  return 0;
}

void CGlobalDataWorker::LoadAfterData()
{
  // The tiles come after complete data, as the start-up sequence loads them,
  // then the pictures the sequence installs after the tiles.
  if (!m_terrainFile.empty() && !m_stop)
  {
    ImgLoadResult terrain = TileDBI::Load(m_terrainFile.c_str());
    CScopedLock lock(&m_lock);
    m_terrain = std::move(terrain);
    m_terrainLoaded = true;
  }
  if (m_pictures && !m_stop)
    m_pictures->ReadAhead(m_environment.Get());
}

void CGlobalDataWorker::Give(const GlobalLoadResult& result)
{
  CScopedLock lock(&m_lock);
  m_answers.push_back(result);
  lock.Unlock();
  m_answered.Set();
}

CGlobalDataWorker::Answer CGlobalDataWorker::TakeAnswer(GlobalLoadResult& result)
{
  CScopedLock lock(&m_lock);
  if (m_taken < m_answers.size())
  {
    result = m_answers[m_taken++];
    return Answer::kTaken;
  }
  return m_ended ? Answer::kEnded : Answer::kPending;
}

GlobalLoadResult CGlobalDataWorker::NextStep()
{
  GlobalLoadResult result;
  for (Answer answer = TakeAnswer(result); answer != Answer::kTaken; answer = TakeAnswer(result))
  {
    if (answer == Answer::kEnded)
      // The worker is done: a step asked for after its last answer runs
      // here, as the registry answers it.
      return LoadGlobalData(m_folder.c_str(), m_environment.Get(), m_language);
    m_answered.Wait(INFINITE);
  }
  return result;
}

bool CGlobalDataWorker::HasEnded()
{
  CScopedLock lock(&m_lock);
  return m_ended;
}

void CGlobalDataWorker::WaitForEnd()
{
  while (!HasEnded())
    m_answered.Wait(INFINITE);
}

std::unique_ptr<CStartupPictures> CGlobalDataWorker::TakePictures()
{
  WaitForEnd();
  return std::move(m_pictures);
}

ImgLoadResult CGlobalDataWorker::TakeTerrain()
{
  WaitForEnd();
  CScopedLock lock(&m_lock);
  if (m_terrainLoaded)
  {
    m_terrainLoaded = false;
    return std::move(m_terrain);
  }
  lock.Unlock();
  return TileDBI::Load(m_terrainFile.c_str());
}
