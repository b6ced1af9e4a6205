/*
 * Extends the stack move with the fortification it ends in, both on the wire and when the walk is
 * done.
 */
#include "Client/Commands/CCmdStackEnterCityMsg.h"

#include "Client/Animation/ICommandAnimations.h"
#include "Client/Messages/MsgFields.h"

CCmdStackEnterCityMsg::CCmdStackEnterCityMsg(CKelmoraID stack, const CKelmoraID* owner,
                                             CKelmoraID fortification, const ky_vector<POINT>& points)
    : CommandImpl(stack, owner, points, 0), m_fortification(fortification)
{
}

void CCmdStackEnterCityMsg::Serialize(CKyStream& stream)
{
  CCmdMoveStackMsg::Serialize(stream);
  SerializeFields(stream, m_fortification);
}

void CCmdStackEnterCityMsg::OnAnimationDone()
{
  if (ICommandAnimations* animations = GetAnimations())
  {
    // The picture is removed before the base handler runs, while this command's destination is
    // still at hand.
    animations->RemoveStackImage(GetDestination());
  }
  CCmdMoveStackMsg::OnAnimationDone();
}
