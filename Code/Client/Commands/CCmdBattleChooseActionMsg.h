#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Network2/NetMsgFields.h"

// Asks the owner of the acting unit for its action: the allowed action codes
// and the positions of the target group that an attack may aim at.
class CCmdBattleChooseActionMsg
    : public CommandImpl<CCmdBattleChooseActionMsg, CCommandMsg, kCmdBattleChooseAction>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdBattleChooseActionMsg@@";

  CCmdBattleChooseActionMsg() = default;
  CCmdBattleChooseActionMsg(const CBattleStateBlock& state, CKelmoraID unit, const NetIntSet& actions,
                            CKelmoraID group, const NetIntSet& targets);

  void Serialize(CKyStream& stream) override;

  const CBattleStateBlock& GetState() const noexcept { return m_state; }
  CKelmoraID GetActingUnit() const noexcept { return m_unit; }
  const NetIntSet& GetAllowedActions() const noexcept { return m_actions; }
  CKelmoraID GetTargetGroup() const noexcept { return m_group; }
  const NetIntSet& GetTargets() const noexcept { return m_targets; }

private:
  CBattleStateBlock m_state;
  CKelmoraID m_unit;
  NetIntSet m_actions;
  CKelmoraID m_group;
  NetIntSet m_targets;
};
