#pragma once

#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// The player's turn has ended; passed is 0 while a joined client still waits
// in the lobby.
class CCmdEndTurnMsg : public CommandImpl<CCmdEndTurnMsg, CCommandMsg, kCmdEndTurn>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdEndTurnMsg@@";

  CCmdEndTurnMsg() = default;
  CCmdEndTurnMsg(uint8_t passed);

  void Serialize(CKyStream& stream) override;

  uint8_t HasPassed() const noexcept { return m_passed; }

private:
  uint8_t m_passed = 0;
};
