/*
 * Streams the spell id as the single field after the CNetMsg part.
 */
#include "Client/Requests/CSpellResearchMsg.h"

#include "Client/Messages/MsgFields.h"

CSpellResearchMsg::CSpellResearchMsg(CKelmoraID spell) : m_spell(spell) {}

const char* CSpellResearchMsg::GetMsgName() const
{
  return kMsgName;
}

void CSpellResearchMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_spell);
}
