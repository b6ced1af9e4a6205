/*
 * Builds and serialises a noble's action, keeping its own copy of the optional object.
 */
#include "Client/Requests/CNobleActionMsg.h"

#include "Client/Messages/MsgFields.h"

// Only the category's identifier is stored; GetCategory looks the constant up again on each call.
CNobleActionMsg::CNobleActionMsg(CKelmoraID stack, CKelmoraID target, const CKelmoraID* object,
                                 const LNobleActionCat& category)
    : m_stack(stack), m_target(target), m_object(CopyOptionalId(object)), m_category(category.GetId())
{
}

const char* CNobleActionMsg::GetMsgName() const
{
  return kMsgName;
}

void CNobleActionMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_target, m_object, m_category);
}
