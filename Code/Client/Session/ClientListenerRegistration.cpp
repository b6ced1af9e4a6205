/*
 * Ties a listener's place on the notifier's list to the life of an object. The destructor goes
 * through the client pointer again, so the client must outlive the registration.
 */
#include "Client/Session/ClientListenerRegistration.h"

#include "Client/Session/CKelClientCore.h"
#include "Client/Session/CKelClientNotifier.h"

ClientListenerRegistration::ClientListenerRegistration(CKelClientCore* client, CNotifyClient* listener)
    : m_client(client), m_listener(listener)
{
  if (m_client != nullptr && m_client->GetNotifier() != nullptr)
  {
    m_client->GetNotifier()->AddObjectListener(m_listener);
  }
}

ClientListenerRegistration::~ClientListenerRegistration()
{
  if (m_client != nullptr && m_client->GetNotifier() != nullptr)
  {
    m_client->GetNotifier()->RemoveObjectListener(m_listener);
  }
}
