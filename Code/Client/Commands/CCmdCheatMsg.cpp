/*
 * Adds nothing to the base fields; the command's arrival is the whole message.
 */
#include "Client/Commands/CCmdCheatMsg.h"

#include "Client/Messages/MsgFields.h"

void CCmdCheatMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
}
