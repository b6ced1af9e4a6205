#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The one owner of the process-wide services (shell, display, fonts, sound,
// interface manager, cursor...). A service announces itself through Started()
// when it comes into being, with the function that ends it; the owner ends
// every service it holds in the reverse order of their starts. Owners nest:
// the newest one alive takes the announcements, and a service announced while
// no owner is alive belongs to the process owner, which ends at exit.
//
// The game's entry, the tools and the tests each keep one owner for the time
// their services may live; nothing else ends a service.
class CGlobalServices
{
public:
  using EndFunction = void (*)();

  CGlobalServices();
  ~CGlobalServices();
  CGlobalServices(const CGlobalServices&) = delete;
  CGlobalServices& operator=(const CGlobalServices&) = delete;

  // Announces a service that has just started. A service already held (by its
  // name) moves to the newest place: it ends before anything started earlier.
  static void Started(const char* name, EndFunction end);

  // Ends every service held, newest first. Services that an ending starts are
  // ended too.
  void EndAll();

  // The names of the services held, oldest first.
  std::vector<std::string> Names() const;

private:
  struct SService
  {
    std::string name;
    EndFunction end;
  };

  struct ProcessOwner
  {
  };
  explicit CGlobalServices(ProcessOwner);
  static CGlobalServices& Current();

  std::vector<SService> m_services;
  CGlobalServices* m_previous = nullptr;
};
