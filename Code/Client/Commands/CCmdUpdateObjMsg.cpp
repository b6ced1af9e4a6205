/*
 * Sends the base fields alone, touched objects and hold flags included.
 */
#include "Client/Commands/CCmdUpdateObjMsg.h"

#include "Client/Messages/MsgFields.h"

void CCmdUpdateObjMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
}
