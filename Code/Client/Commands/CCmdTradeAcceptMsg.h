/*
 * Declares the reply to a trade offer. It repeats the object and the price beside the buyer, so a
 * reader needs no earlier message to know what was answered.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// The answer to a trade offer.
class CCmdTradeAcceptMsg : public CommandImpl<CCmdTradeAcceptMsg, CCommandExclMsg, kCmdTradeAccept>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdTradeAcceptMsg@@";

  CCmdTradeAcceptMsg() = default;
  CCmdTradeAcceptMsg(CKelmoraID buyer, CKelmoraID object, int32_t price, uint8_t accepted);

  void Serialize(CKyStream& stream) override;
  int GetGroupRole() const override;

  CKelmoraID GetBuyer() const noexcept { return m_buyer; }
  CKelmoraID GetObject() const noexcept { return m_object; }
  int32_t GetPrice() const noexcept { return m_price; }
  // A refusal is this same command with a zero flag, so check it before treating the trade as
  // made.
  bool IsAccepted() const noexcept { return m_accepted != 0; }

private:
  CKelmoraID m_buyer;
  CKelmoraID m_object;
  int32_t m_price = 0;
  uint8_t m_accepted = 0;
};
