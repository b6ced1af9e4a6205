/*
 * Builds and takes down the messaging parts of a client around one host, and forwards sending,
 * logging and owner questions to it. The map, queue and notifier live as long as the object, while
 * the cache exists only from ResetDataCache to FreeDataCache. A null host is allowed: sending then
 * returns false, the network identifier is 0 and logging does nothing. The host is not owned and
 * must outlive the client, because the destructor still calls it.
 */
#include "Client/Session/CKelClientCore.h"

#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClientNotifier.h"
#include "Client/Session/CKelDataCache.h"
#include "Client/Session/IKelClientHost.h"
#include "Network2/CKyNetSystemProxy.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/IKyNetPlayer.h"

#include <cstdio>

namespace
{
// The format must hold exactly one unsigned conversion; with %08u, identifier 7 prints as
// 00000007.
void LogSessionLine(const CKelClientCore& core, const char* format)
{
  char line[96];
  std::snprintf(line, sizeof line, format, unsigned(core.GetNetworkId()));
  core.WriteLog(line);
}
}

CKelClientCore::CKelClientCore(IKelClientHost* host) : m_host(host)
{
  if (m_host != nullptr && m_host->GetLocalPlayer() != nullptr)
  {
    m_host->GetLocalPlayer()->SetSystemHandler(new CKyNetSystemProxy(this));
  }
  CNetMsgMap* map = nullptr;
  if (CreateMsgMap(&map))
  {
    m_map.Reset(map);
  }
  // The queue gets this pointer while the notifier and cache are still null and the derived class
  // is not yet constructed, so its constructor can use little beyond the host and CreateMsgMap.
  m_queue.Reset(new CCommandQueue(this));
  m_notifier.Reset(new CKelClientNotifier(this));
  LogSessionLine(*this, "CLIENT: Client %08u has joined the session\n");
}

CKelClientCore::~CKelClientCore()
{
  if (m_host != nullptr && m_host->GetLocalPlayer() != nullptr)
  {
    // Unhooked first, so no session event reaches a client that is being taken apart.
    m_host->GetLocalPlayer()->SetSystemHandler(nullptr);
  }
  LogSessionLine(*this, "CLIENT: Client %08u has left the session\n");
  m_notifier.Reset();
  m_cache.Reset();
  m_queue.Reset();
  m_map.Reset();
}

void CKelClientCore::OnPlayerJoined(uint32_t) {}

void CKelClientCore::OnPlayerLeft(uint32_t) {}

bool CKelClientCore::SendToServer(CNetMsg& message)
{
  return m_host != nullptr && m_host->SendToServer(message);
}

bool CKelClientCore::CreateMsgMap(CNetMsgMap** out)
{
  if (out == nullptr)
  {
    return false;
  }
  *out = new CNetMsgMap(m_host != nullptr ? m_host->GetDispatcher() : nullptr);
  return true;
}

void CKelClientCore::AddMsgEntry(CNetMsgMapEntry* entry)
{
  if (m_map)
  {
    m_map->AddEntry(entry);
  }
}

void CKelClientCore::SetCommandsEnabled(bool enabled)
{
  m_queue->SetEnabled(enabled);
}

void CKelClientCore::ResetDataCache(CKelmoraID scenario)
{
  // Plain pointers obtained from the old cache must not be used after this.
  m_cache.Reset(new CKelDataCache(this, scenario));
}

void CKelClientCore::FreeDataCache()
{
  m_cache.Reset();
}

const CKelmoraID* CKelClientCore::GetLocalPlayerId() const
{
  return nullptr;
}

CKelmoraID CKelClientCore::GetObjectOwner(CKelmoraID object) const
{
  return m_host != nullptr ? m_host->GetObjectOwner(m_cache.Get(), object) : CKelmoraID();
}

uint32_t CKelClientCore::GetNetworkId() const
{
  return m_host != nullptr && m_host->GetLocalPlayer() != nullptr ? m_host->GetLocalPlayer()->GetId() : 0;
}

void CKelClientCore::WriteLog(const char* text) const
{
  if (m_host != nullptr)
  {
    m_host->WriteLog(text);
  }
}
