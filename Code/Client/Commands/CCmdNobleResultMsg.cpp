/*
 * Carries the outcome of a noble's action and closes a command group; the base fields come first
 * on the wire.
 */
#include "Client/Commands/CCmdNobleResultMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdNobleResultMsg::CCmdNobleResultMsg(CKelmoraID noble, CKelmoraID player, CKelmoraID target,
                                       CKelmoraID resultTarget, int32_t value, int32_t action,
                                       uint8_t success)
    : m_noble(noble), m_player(player), m_target(target), m_resultTarget(resultTarget), m_value(value),
      m_action(action), m_success(success)
{
}

void CCmdNobleResultMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  // The value travels last, though the constructor takes it before the action; both are int32_t,
  // so a swap compiles unnoticed.
  SerializeFields(stream, m_noble, m_player, m_target, m_resultTarget, m_action, m_success, m_value);
}

int CCmdNobleResultMsg::GetGroupRole() const
{
  return kGroupCloses;
}
