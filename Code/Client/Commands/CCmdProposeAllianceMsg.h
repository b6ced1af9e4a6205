#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

// A player proposes an alliance to another. The answer and the break of an
// alliance carry the same two players.
class CCmdProposeAllianceMsg
    : public CommandImpl<CCmdProposeAllianceMsg, CCommandExclMsg, kCmdProposeAlliance>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdProposeAllianceMsg@@";

  CCmdProposeAllianceMsg() = default;
  CCmdProposeAllianceMsg(CKelmoraID proposer, CKelmoraID other);

  void Serialize(CKyStream& stream) override;
  int GetGroupRole() const override;

  CKelmoraID GetProposer() const noexcept { return m_proposer; }
  CKelmoraID GetOther() const noexcept { return m_other; }

private:
  CKelmoraID m_proposer;
  CKelmoraID m_other;
};
