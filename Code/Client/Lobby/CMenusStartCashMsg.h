/*
 * Holds the two starting amounts as signed numbers, passed on as given with no range check.
 */
#pragma once

#include "Network2/CNetMsg.h"

#include <cstdint>

// Menu request: the starting gold and mana.
class CMenusStartCashMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusStartCashMsg@@";

  // Both amounts are 0 until Serialize runs, since there are no setters.
  CMenusStartCashMsg() = default;
  CMenusStartCashMsg(int32_t gold, int32_t mana);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  int32_t GetGold() const noexcept { return m_gold; }
  int32_t GetMana() const noexcept { return m_mana; }

private:
  int32_t m_gold = 0;
  int32_t m_mana = 0;
};
