/*
 * Carries a stack's death and plays it, releasing the held objects partway through the animation
 * instead of at its end.
 */
#include "Client/Commands/CCmdStackDestroyedMsg.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimations.h"
#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

CCmdStackDestroyedMsg::CCmdStackDestroyedMsg(CKelmoraID stack, const POINT& position, uint8_t byOther)
    : m_stack(stack), m_position(position), m_byOther(byOther)
{
}

void CCmdStackDestroyedMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_position, m_byOther);
}

std::unique_ptr<ICommandAnim> CCmdStackDestroyedMsg::MakeAnimation(ICommandAnimations& animations)
{
  // The flag is inverted: a byOther of 1 passes false, and 0 passes true.
  return animations.StackDestroyed(m_stack, !IsByOtherStack(), this);
}

void CCmdStackDestroyedMsg::OnCommandAnimFrame(int event)
{
  // The stack leaves the map at the removal frame of its death.
  if (event == kRemovalEvent && GetQueue() != nullptr)
  {
    // Releasing only lets the refreshes through; the command itself is not finished here.
    GetQueue()->ReleaseCommand(this);
  }
}
