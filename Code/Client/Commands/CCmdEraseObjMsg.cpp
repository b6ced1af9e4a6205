/*
 * Collects identifiers and erases their objects only when the command executes.
 */
#include "Client/Commands/CCmdEraseObjMsg.h"

#include "Client/Messages/MsgFields.h"
#include "Scenario/IKelmoraObjectMap.h"

void CCmdEraseObjMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_erased);
}

bool CCmdEraseObjMsg::AddErasedId(CKelmoraID id)
{
  AddObject(id, true);
  m_erased.Insert(id);
  return true;
}

void CCmdEraseObjMsg::Execute()
{
  if (GetObjectMap() != nullptr)
  {
    for (const CKelmoraID& id : m_erased)
    {
      GetObjectMap()->EraseObject(id);
    }
  }
  // Comes last, so the objects are gone before the command finishes; it runs without an object map
  // too.
  CCommandMsg::Execute();
}
