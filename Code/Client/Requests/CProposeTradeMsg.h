/*
 * Holds the three ids and the price of an offer and hands out copies; with no setters, only
 * construction, assignment or Serialize can change them.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Request: the sender offers another player an object held by a holder for a
// price.
class CProposeTradeMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCProposeTradeMsg@@";

  // Leaves the price at 0 and the ids at CKelmoraID's own default.
  CProposeTradeMsg() = default;
  CProposeTradeMsg(CKelmoraID player, CKelmoraID object, CKelmoraID holder, int32_t price);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetPlayer() const noexcept { return m_player; }
  CKelmoraID GetObject() const noexcept { return m_object; }
  CKelmoraID GetHolder() const noexcept { return m_holder; }
  int32_t GetPrice() const noexcept { return m_price; }

private:
  CKelmoraID m_player;
  CKelmoraID m_object;
  CKelmoraID m_holder;
  int32_t m_price = 0;
};
