#include "App/Startup/CGlobalDataWorker.h"

#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Platform/Os/CScopedLock.h"

#include <utility>

CGlobalDataWorker::CGlobalDataWorker(std::string folder, std::int32_t language)
    : m_folder(std::move(folder)), m_language(language), m_environment(OpenDbEnvironment("Kelmora"))
{
  m_thread.Start([this] { return Run(); });
}

CGlobalDataWorker::~CGlobalDataWorker()
{
  m_stop = true;
  m_thread.Join(INFINITE);
}

int CGlobalDataWorker::Run()
{
  GlobalLoadResult result{1, ""};
  while (result.code > 0 && !m_stop)
  {
    result = LoadGlobalData(m_folder.c_str(), m_environment.Get(), m_language);
    CScopedLock lock(&m_lock);
    m_answers.push_back(result);
    m_ended = result.code <= 0 || m_stop;
    lock.Unlock();
    m_answered.Set();
  }
  return 0;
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
