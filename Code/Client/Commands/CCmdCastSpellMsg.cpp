/*
 * Plays a spell's animation and releases the command's held changes at the effect's frame event
 * instead of at the end. MakeAnimation stores the event to wait for, and OnCommandAnimFrame
 * compares each reported event with it.
 */
#include "Client/Commands/CCmdCastSpellMsg.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimations.h"
#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdCastSpellMsg::CCmdCastSpellMsg(CKelmoraID caster, CKelmoraID spell, const POINT& target, uint8_t flag)
    : m_caster(caster), m_spell(spell), m_target(target), m_flag(flag)
{
}

void CCmdCastSpellMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_caster, m_spell, m_target, m_flag);
}

std::unique_ptr<ICommandAnim> CCmdCastSpellMsg::MakeAnimation(ICommandAnimations& animations)
{
  // Set before CastSpell receives this command as its listener, so no event meets an old value.
  m_pendingEvent = animations.SpellEffectEvent(m_spell);
  return animations.CastSpell(m_spell, m_target, m_flag, this);
}

void CCmdCastSpellMsg::OnCommandAnimFrame(int event)
{
  // The spell's effect shows at its event: its changes may show too.
  if (m_pendingEvent == -1 || event != m_pendingEvent)
  {
    return;
  }
  // Cleared before the release, so the effect counts once: with 7 pending, the first 7 releases
  // and a second 7 returns above.
  m_pendingEvent = -1;
  if (GetQueue() != nullptr)
  {
    GetQueue()->ReleaseCommand(this);
  }
}
