#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Data/Loading/CGlobalData.h"
#include "Platform/Os/CCriticalSection.h"
#include "Platform/Os/CEvent.h"
#include "Platform/Os/COsThread.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class IDBenvironment;

// The process's game data, loaded on a thread of its own from the moment
// the settings are known, beside the window, the interface's resources and
// the intro. The load runs its steps in order until one fails or the last
// is done; the caller takes their answers in the same order, waiting for a
// step not yet done, and reports them where it would have run the step.
class CGlobalDataWorker
{
public:
  CGlobalDataWorker(std::string folder, std::int32_t language);
  CGlobalDataWorker(const CGlobalDataWorker&) = delete;
  CGlobalDataWorker& operator=(const CGlobalDataWorker&) = delete;
  // A load still running stops after its current step.
  ~CGlobalDataWorker();

  // The answer of the next step, as LoadGlobalData gives it; a step asked
  // for after the load ended (done or failed) is run on the calling thread.
  GlobalLoadResult NextStep();

private:
  enum class Answer
  {
    kTaken,
    kPending,
    kEnded,
  };

  int Run();
  Answer TakeAnswer(GlobalLoadResult& result);

  const std::string m_folder;
  const std::int32_t m_language;
  SmartPtr<IDBenvironment> m_environment;
  std::atomic<bool> m_stop{false};
  CCriticalSection m_lock;
  std::vector<GlobalLoadResult> m_answers; // under m_lock
  bool m_ended = false;                    // under m_lock
  std::size_t m_taken = 0;                 // the caller's own
  CEvent m_answered{false};
  COsThread m_thread;
};
