/*
 * Streams the CNetMsg part, then the site and spell ids, in an order sender and receiver must
 * share.
 */
#include "Client/Requests/CSiteBuySpellMsg.h"

#include "Client/Messages/MsgFields.h"

CSiteBuySpellMsg::CSiteBuySpellMsg(CKelmoraID site, CKelmoraID spell) : m_site(site), m_spell(spell) {}

const char* CSiteBuySpellMsg::GetMsgName() const
{
  return kMsgName;
}

void CSiteBuySpellMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_site, m_spell);
}
