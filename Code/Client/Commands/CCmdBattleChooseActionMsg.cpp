/*
 * Carries everything a player needs to choose a battle action: the battle state, the acting unit
 * and the allowed choices.
 */
#include "Client/Commands/CCmdBattleChooseActionMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdBattleChooseActionMsg::CCmdBattleChooseActionMsg(const CBattleStateBlock& state, CKelmoraID unit,
                                                     const NetIntSet& actions, CKelmoraID group,
                                                     const NetIntSet& targets)
    : m_state(state), m_unit(unit), m_actions(actions), m_group(group), m_targets(targets)
{
}

void CCmdBattleChooseActionMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  // The group goes before the actions here, unlike in the constructor. Changing this order changes
  // the wire format.
  SerializeFields(stream, m_state, m_unit, m_group, m_actions, m_targets);
}
