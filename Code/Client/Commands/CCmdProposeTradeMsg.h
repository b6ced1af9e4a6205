#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// A player offers an item or a spell for gold; holder is the stack or
// fortification that holds an offered item.
class CCmdProposeTradeMsg : public CommandImpl<CCmdProposeTradeMsg, CCommandExclMsg, kCmdProposeTrade>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdProposeTradeMsg@@";

  CCmdProposeTradeMsg() = default;
  CCmdProposeTradeMsg(CKelmoraID seller, CKelmoraID object, CKelmoraID holder, int32_t price);

  void Serialize(CKyStream& stream) override;
  int GetGroupRole() const override;

  CKelmoraID GetSeller() const noexcept { return m_seller; }
  CKelmoraID GetObject() const noexcept { return m_object; }
  CKelmoraID GetHolder() const noexcept { return m_holder; }
  int32_t GetPrice() const noexcept { return m_price; }

private:
  CKelmoraID m_seller;
  CKelmoraID m_object;
  CKelmoraID m_holder;
  int32_t m_price = 0;
};
