/*
 * Holds the receiving player and the amount of a gift; the giver is not a field.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Request: the sender gives gold to another player.
class CGiveResourceMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCGiveResourceMsg@@";

  CGiveResourceMsg() = default;
  CGiveResourceMsg(CKelmoraID player, int32_t gold);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetPlayer() const noexcept { return m_player; }
  int32_t GetGold() const noexcept { return m_gold; }

private:
  CKelmoraID m_player;
  // Needs its initialiser: a plain integer would otherwise be indeterminate in a
  // default-constructed message.
  int32_t m_gold = 0;
};
