/*
 * Carries the identifier of an appearing stack and builds the animation that shows it.
 */
#include "Client/Commands/CCmdStackAppearMsg.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimations.h"
#include "Client/Messages/MsgFields.h"

CCmdStackAppearMsg::CCmdStackAppearMsg(CKelmoraID stack) : m_stack(stack) {}

void CCmdStackAppearMsg::Serialize(CKyStream& stream)
{
  // Calls CCommandMsg directly, past CAnimatedCommand, so the identifier follows the base fields
  // at once.
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_stack);
}

std::unique_ptr<ICommandAnim> CCmdStackAppearMsg::MakeAnimation(ICommandAnimations& animations)
{
  return animations.StackAppear(m_stack, this);
}
