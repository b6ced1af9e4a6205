/*
 * Carries the outcome of one battle action, and lets the presence of a winner decide whether it
 * ends the command group.
 */
#include "Client/Commands/CCmdBattleResultMsg.h"

#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdBattleResultMsg::CCmdBattleResultMsg(const CBattleStateBlock& state, const BattleResultRecord& result,
                                         const CKelmoraID* winner, const UnitUpgradeList& upgrades)
    : m_state(state), m_result(result), m_winner(SharedIdCopy(winner)), m_upgrades(upgrades)
{
}

void CCmdBattleResultMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_state, m_result, m_winner);
  // The upgrades follow the fixed fields as a counted list, each element going through
  // SerializeUnitUpgrade.
  SerializeCountedList(stream, m_upgrades, SerializeUnitUpgrade);
}

int CCmdBattleResultMsg::GetGroupRole() const
{
  // Only the final result has a winner. Earlier results stay plain, so the group remains open for
  // the next action.
  return m_winner.Get() != nullptr ? kGroupCloses : kGroupPlain;
}

void CCmdBattleResultMsg::ReleaseObjects()
{
  if (GetQueue() != nullptr)
  {
    GetQueue()->ReleaseCommand(this);
  }
}
