#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Network2/IKyNetSystem.h"

#include <cstdint>

class CCommandQueue;
class CKelClientNotifier;
class CKelDataCache;
class CNetMsg;
class CNetMsgMap;
class CNetMsgMapEntry;
class IKelClientHost;

// The messaging side of the client session: its message map, command queue,
// data cache and notifier. It is the session-event sink of the local network
// player. Main thread only.
class CKelClientCore : public IKyNetSystem
{
public:
  explicit CKelClientCore(IKelClientHost* host);
  CKelClientCore(const CKelClientCore&) = delete;
  CKelClientCore& operator=(const CKelClientCore&) = delete;
  ~CKelClientCore() override;

  void OnPlayerJoined(uint32_t id) override;
  void OnPlayerLeft(uint32_t id) override;

  bool SendToServer(CNetMsg& message);
  // A new map registered with the host's dispatcher; false for null.
  bool CreateMsgMap(CNetMsgMap** out);
  void AddMsgEntry(CNetMsgMapEntry* entry);
  void SetCommandsEnabled(bool enabled);
  // A new, empty cache for the scenario replaces the current one.
  void ResetDataCache(CKelmoraID scenario);
  void FreeDataCache();

  CKelDataCache* GetDataCache() const noexcept { return m_cache.Get(); }
  CCommandQueue* GetCommandQueue() const noexcept { return m_queue.Get(); }
  CKelClientNotifier* GetNotifier() const noexcept { return m_notifier.Get(); }
  IKelClientHost* GetHost() const noexcept { return m_host; }

  // The scenario player this client plays; null until known.
  virtual const CKelmoraID* GetLocalPlayerId() const;
  // The owner of an object of the data cache (the invalid identifier when
  // none).
  CKelmoraID GetObjectOwner(CKelmoraID object) const;
  // The local network player's identifier (0 without one).
  uint32_t GetNetworkId() const;
  void WriteLog(const char* text) const;

private:
  IKelClientHost* m_host;
  OwnerPtr<CNetMsgMap> m_map;
  OwnerPtr<CCommandQueue> m_queue;
  OwnerPtr<CKelDataCache> m_cache;
  OwnerPtr<CKelClientNotifier> m_notifier;
};
