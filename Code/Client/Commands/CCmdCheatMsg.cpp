#include "Client/CCmdCheatMsg.h"

#include "Client/MsgFields.h"

void CCmdCheatMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
}
