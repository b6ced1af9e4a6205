#include "Client/Commands/CCmdCastSpellMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdCastSpellMsg::CCmdCastSpellMsg(CKelmoraID caster, CKelmoraID spell, const POINT& target, uint8_t flag)
    : m_caster(caster), m_spell(spell), m_target(target), m_flag(flag)
{
}

void CCmdCastSpellMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_caster, m_spell, m_target, m_flag);
}
