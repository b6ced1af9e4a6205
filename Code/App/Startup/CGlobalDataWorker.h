#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Data/Loading/CGlobalData.h"
#include "ImgLib/Images/ImgLoadResult.h"
#include "Platform/Os/CCriticalSection.h"
#include "Platform/Os/CEvent.h"
#include "Platform/Os/COsThread.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CKelSettings;
class CStartupPictures;
class IDBenvironment;

// The process's game data, loaded on a thread of its own from the moment
// the settings are known, beside the window, the interface's resources and
// the intro; then, once the data is complete, the terrain tiles' table and
// the map's pictures and picture tables (CStartupPictures).
// The load runs its steps in order until one fails or the last is done; the
// caller takes their answers in the same order, waiting for one not yet
// given, and reports each where it would have loaded it itself.
class CGlobalDataWorker
{
public:
  // The terrain tiles are the file terrainFile (none when empty); the
  // pictures are read ahead after them.
  CGlobalDataWorker(std::string folder, std::int32_t language, std::string terrainFile,
                    std::unique_ptr<CStartupPictures> pictures);
  CGlobalDataWorker(const CGlobalDataWorker&) = delete;
  CGlobalDataWorker& operator=(const CGlobalDataWorker&) = delete;
  // A load still running stops after its current step.
  ~CGlobalDataWorker();

  // The loads of the settings' folders: the game data of "globals" in the
  // settings' language, the terrain tiles of "imgs1", the pictures of the
  // picture folders.
  static std::unique_ptr<CGlobalDataWorker> Start(const CKelSettings& settings);

  // The answer of the next step, as LoadGlobalData gives it; a step asked
  // for after the load ended (done or failed) is run on the calling thread.
  GlobalLoadResult NextStep();
  // The terrain tiles' answer, as TileDBI::Load gives it; loaded on the
  // calling thread when the worker did not load them (the data failed).
  ImgLoadResult TakeTerrain();
  // The pictures, read ahead when the data was complete (else read by the
  // steps that take them); the load is ended when they are taken.
  std::unique_ptr<CStartupPictures> TakePictures();

private:
  enum class Answer
  {
    kTaken,
    kPending,
    kEnded,
  };

  int Run();
  // The load stops after its current step and its thread ends.
  void Stop();
  void Give(const GlobalLoadResult& result);
  void LoadAfterData();
  void WaitForEnd();
  Answer TakeAnswer(GlobalLoadResult& result);
  bool HasEnded();

  const std::string m_folder;
  const std::int32_t m_language;
  const std::string m_terrainFile;
  SmartPtr<IDBenvironment> m_environment;
  std::atomic<bool> m_stop{false};
  CCriticalSection m_lock;
  std::vector<GlobalLoadResult> m_answers; // under m_lock
  bool m_ended = false;                    // under m_lock
  bool m_terrainLoaded = false;            // under m_lock
  ImgLoadResult m_terrain;                 // under m_lock
  // The worker's until it ends, then the caller's.
  std::unique_ptr<CStartupPictures> m_pictures;
  std::size_t m_taken = 0; // the caller's own
  CEvent m_answered{false};
  COsThread m_thread;
  int m_settleBeforeBox = 0;
};
