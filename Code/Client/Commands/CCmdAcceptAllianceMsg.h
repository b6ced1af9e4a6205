#pragma once

#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// The answer to an alliance proposal: the proposer, the answering player and
// whether the alliance was accepted.
class CCmdAcceptAllianceMsg
    : public CommandImpl<CCmdAcceptAllianceMsg, CCmdProposeAllianceMsg, kCmdAcceptAlliance>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdAcceptAllianceMsg@@";

  CCmdAcceptAllianceMsg() = default;
  CCmdAcceptAllianceMsg(CKelmoraID proposer, CKelmoraID answering, uint8_t accepted);

  void Serialize(CKyStream& stream) override;
  int GetGroupRole() const override;

  bool IsAccepted() const noexcept { return m_accepted != 0; }

private:
  uint8_t m_accepted = 0;
};
