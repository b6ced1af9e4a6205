/*
 * Carries a stack's path and turns it into a walking animation, while the base class starts it and
 * finishes the command.
 */
#include "Client/Commands/CCmdMoveStackMsg.h"

#include "Client/Animation/ICommandAnim.h"
#include "Client/Animation/ICommandAnimations.h"
#include "Client/Messages/MsgFields.h"

CCmdMoveStackMsg::CCmdMoveStackMsg(CKelmoraID stack, const CKelmoraID* owner, const ky_vector<POINT>& points,
                                   uint8_t engaged)
    : m_stack(stack), m_owner(SharedIdCopy(owner)), m_engaged(engaged), m_points(points)
{
}

void CCmdMoveStackMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_owner, m_engaged, m_points);
}

POINT CCmdMoveStackMsg::GetDestination() const
{
  // back() is undefined on an empty path, hence the test. The path (2, 3), (3, 3), (4, 4) gives
  // (4, 4).
  return m_points.empty() ? POINT{} : m_points.back();
}

std::unique_ptr<ICommandAnim> CCmdMoveStackMsg::MakeAnimation(ICommandAnimations& animations)
{
  // Passing this command lets the animation report its end to OnCommandAnimEnd.
  return animations.MoveStack(m_points, m_stack, IsEngaging(), this);
}
