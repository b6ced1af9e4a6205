/*
 * Forwards a phase's requests to its client, and through it to the command queue, the data cache
 * and the listener lists. The only state is the client pointer set at construction. It may be
 * null, so the forwarding methods test it on each call and then answer false, null or an empty
 * list. GetScenario and AddClientListener have no test of their own and hand the null on to what
 * they call.
 */
#include "Client/Session/CPhase.h"

#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Scenario/CKelmoraScenario.h"

bool CPhase::IsObjectBusy(CKelmoraID id) const
{
  return m_client != nullptr && m_client->GetCommandQueue()->IsObjectBusy(id);
}

const CKelmoraID* CPhase::GetPlayerId() const
{
  return m_client != nullptr ? m_client->GetLocalPlayerId() : nullptr;
}

bool CPhase::SendToServer(CNetMsg& message) const
{
  return m_client != nullptr && m_client->SendToServer(message);
}

IKelmoraObjectMap* CPhase::GetObjectMap() const
{
  return m_client != nullptr ? m_client->GetDataCache() : nullptr;
}

CKelmoraScenario* CPhase::GetScenario() const
{
  return GetScenarioRoot(GetObjectMap());
}

bool CPhase::AddChatListener(ILoveChat* listener) const
{
  return m_client != nullptr && m_client->AddChatListener(listener);
}

bool CPhase::RemoveChatListener(ILoveChat* listener) const
{
  return m_client != nullptr && m_client->RemoveChatListener(listener);
}

std::unique_ptr<ClientListenerRegistration> CPhase::AddClientListener(CNotifyClient* listener) const
{
  // A registration comes back even without a client; it then does nothing. The caller must keep
  // it, since dropping it takes the listener off again at once.
  return std::make_unique<ClientListenerRegistration>(m_client, listener);
}

bool CPhase::AddCommandListener(CNotifyCommand* listener) const
{
  return m_client != nullptr && m_client->GetCommandQueue()->AddNotify(listener);
}

bool CPhase::RemoveCommandListener(CNotifyCommand* listener) const
{
  return m_client != nullptr && m_client->GetCommandQueue()->RemoveNotify(listener);
}

std::vector<ChatLine> CPhase::GetChatHistory() const
{
  return m_client != nullptr ? m_client->GetChatHistory() : std::vector<ChatLine>();
}
