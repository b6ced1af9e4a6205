/*
 * Carries a gift of gold between two players as plain data, filled by the constructor or Serialize
 * and read through the getters.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// A player gives gold to another.
class CCmdGiveGoldMsg : public CommandImpl<CCmdGiveGoldMsg, CCommandExclMsg, kCmdGiveGold>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdGiveGoldMsg@@";

  CCmdGiveGoldMsg() = default;
  // Giver and receiver share a type, so a swapped call compiles and reverses the gift.
  CCmdGiveGoldMsg(CKelmoraID giver, CKelmoraID receiver, int32_t amount);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetGiver() const noexcept { return m_giver; }
  CKelmoraID GetReceiver() const noexcept { return m_receiver; }
  int32_t GetAmount() const noexcept { return m_amount; }

private:
  CKelmoraID m_giver;
  CKelmoraID m_receiver;
  int32_t m_amount = 0;
};
