#include "Base/Shell/CGlobalServices.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace
{
// Services start and end on the main thread; the lock only keeps a stray
// announcement from another thread from tearing the list.
std::recursive_mutex& Lock()
{
  static std::recursive_mutex lock;
  return lock;
}

CGlobalServices*& Newest()
{
  static CGlobalServices* newest = nullptr;
  return newest;
}
} // namespace

CGlobalServices::CGlobalServices()
{
  std::lock_guard<std::recursive_mutex> guard(Lock());
  m_previous = Newest();
  Newest() = this;
}

CGlobalServices::~CGlobalServices()
{
  EndAll();
  std::lock_guard<std::recursive_mutex> guard(Lock());
  if (Newest() == this)
    Newest() = m_previous;
}

CGlobalServices::CGlobalServices(ProcessOwner) {}

CGlobalServices& CGlobalServices::Current()
{
  // The process owner takes what is announced while no scoped owner is alive,
  // and ends it at exit, before the services' own statics go.
  static CGlobalServices* process = []
  {
    static CGlobalServices* owner = new CGlobalServices(ProcessOwner{});
    std::atexit([] { owner->EndAll(); });
    return owner;
  }();
  CGlobalServices* newest = Newest();
  return newest != nullptr ? *newest : *process;
}

void CGlobalServices::Started(const char* name, EndFunction end)
{
  std::lock_guard<std::recursive_mutex> guard(Lock());
  std::vector<SService>& services = Current().m_services;
  services.erase(
      std::remove_if(services.begin(), services.end(), [name](const SService& s) { return s.name == name; }),
      services.end());
  services.push_back(SService{name, end});
}

void CGlobalServices::EndAll()
{
  for (;;)
  {
    SService service;
    {
      std::lock_guard<std::recursive_mutex> guard(Lock());
      if (m_services.empty())
        return;
      service = m_services.back();
      m_services.pop_back();
    }
    if (service.end != nullptr)
      service.end();
  }
}

std::vector<std::string> CGlobalServices::Names() const
{
  std::lock_guard<std::recursive_mutex> guard(Lock());
  std::vector<std::string> names;
  for (const SService& s : m_services)
    names.push_back(s.name);
  return names;
}
