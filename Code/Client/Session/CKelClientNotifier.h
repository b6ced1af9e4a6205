#pragma once

#include <list>

class CCommandMsg;
class CKelClientCore;
class CNotifyClient;
class IKelScenarioObject;

// The client's two listener lists (not owned): object-changed listeners and
// command listeners. Listeners may come and go while a list is told.
class CKelClientNotifier
{
public:
  explicit CKelClientNotifier(CKelClientCore* core) noexcept : m_core(core) {}

  // False when already there / not there.
  bool AddObjectListener(CNotifyClient* listener);
  bool RemoveObjectListener(CNotifyClient* listener);
  bool AddCommandListener(CNotifyClient* listener);
  bool RemoveCommandListener(CNotifyClient* listener);

  void NotifyObjectChanged(IKelScenarioObject* object);
  void NotifyCommandDone(CCommandMsg* command);

  CKelClientCore* GetCore() const noexcept { return m_core; }

private:
  using ListenerList = std::list<CNotifyClient*>;

  CKelClientCore* m_core;
  ListenerList m_objectListeners;
  ListenerList m_commandListeners;
};
