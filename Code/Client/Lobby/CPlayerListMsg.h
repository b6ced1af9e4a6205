#pragma once

#include "Base/Containers/ky_vector.h"
#include "Client/Lobby/CPlayerListEntry.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Session: the server's player slots, one entry per slot in table order, sent
// to every player after the slot table changed.
class CPlayerListMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCPlayerListMsg@@";

  // An empty list; the sender adds one entry per slot.
  CPlayerListMsg() = default;

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  void AddEntry(const LRaceCategory& race, uint32_t client, const char* name, bool free, bool started);
  const ky_vector<CPlayerListEntry>& GetEntries() const noexcept { return m_entries; }

private:
  ky_vector<CPlayerListEntry> m_entries;
};
