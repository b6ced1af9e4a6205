/*
 * Keeps separate listener lists for object changes and for finished commands, and passes each
 * event to the matching list only. Adding and removing report whether the list changed.
 */
#include "Client/Session/CKelClientNotifier.h"

#include "Client/Session/CNotifyClient.h"
#include "Client/Session/ListenerList.h"

bool CKelClientNotifier::AddObjectListener(CNotifyClient* listener)
{
  return AddListener(m_objectListeners, listener);
}

bool CKelClientNotifier::RemoveObjectListener(CNotifyClient* listener)
{
  return RemoveListener(m_objectListeners, listener);
}

// Both lists take the same listener type, so a listener that wants both kinds of event must be
// added to each.
bool CKelClientNotifier::AddCommandListener(CNotifyClient* listener)
{
  return AddListener(m_commandListeners, listener);
}

bool CKelClientNotifier::RemoveCommandListener(CNotifyClient* listener)
{
  return RemoveListener(m_commandListeners, listener);
}

void CKelClientNotifier::NotifyObjectChanged(IKelScenarioObject* object)
{
  ForEachListener(m_objectListeners,
                  [object](CNotifyClient* listener) { listener->OnObjectChanged(object); });
}

// The command is only passed on; the notifier neither keeps nor deletes it.
void CKelClientNotifier::NotifyCommandDone(CCommandMsg* command)
{
  ForEachListener(m_commandListeners,
                  [command](CNotifyClient* listener) { listener->OnCommandDone(command); });
}
