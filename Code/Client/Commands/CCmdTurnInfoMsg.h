#pragma once

#include "Base/CCurrency.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// What the player whose turn begins is shown: the turn number, whether a saved
// game resumes, whether the begin-turn popup opens, the income and the bank
// after it.
class CCmdTurnInfoMsg : public CommandImpl<CCmdTurnInfoMsg, CCommandExclMsg, kCmdTurnInfo>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdTurnInfoMsg@@";

  CCmdTurnInfoMsg() = default;
  CCmdTurnInfoMsg(int32_t turn, uint8_t resumed, uint8_t popup);

  void Serialize(CKyStream& stream) override;
  void SetIncome(const CCurrency& income) { m_income = income; }
  void SetBank(const CCurrency& bank) { m_bank = bank; }

  int32_t GetTurn() const noexcept { return m_turn; }
  bool IsResumed() const noexcept { return m_resumed != 0; }
  uint8_t HasPopup() const noexcept { return m_popup; }
  const CCurrency& GetIncome() const noexcept { return m_income; }
  const CCurrency& GetBank() const noexcept { return m_bank; }

private:
  int32_t m_turn = 0;
  uint8_t m_resumed = 0;
  uint8_t m_popup = 0;
  CCurrency m_income;
  CCurrency m_bank;
};
