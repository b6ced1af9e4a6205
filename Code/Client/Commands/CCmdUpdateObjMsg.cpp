#include "Client/CCmdUpdateObjMsg.h"

#include "Client/MsgFields.h"

void CCmdUpdateObjMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
}
