/*
 * Keeps races as plain identifiers and looks up their constants only on request. The base chat
 * line passes through the stream before them.
 */
#include "Client/Chat/CKelChatMsg.h"

#include "Client/Messages/MessageEnums.h"
#include "Client/Messages/MsgFields.h"

CKelChatMsg::CKelChatMsg(const ky_vector<LRaceCategory>& recipients, const LRaceCategory& senderRace,
                         uint32_t sender, const char* text, const char* name)
    : CNetChat(sender, text, name), m_senderRace(senderRace.GetId())
{
  for (const LRaceCategory& race : recipients)
  {
    // A race listed twice is stored once.
    m_recipients.Insert(race.GetId());
  }
}

const char* CKelChatMsg::GetMsgName() const
{
  return kMsgName;
}

void CKelChatMsg::Serialize(CKyStream& stream)
{
  CNetChat::Serialize(stream);
  SerializeFields(stream, m_senderRace, m_recipients);
}

LRaceCategory CKelChatMsg::GetSenderRace() const
{
  return FindRaceCategory(m_senderRace);
}

void CKelChatMsg::GetRecipients(ky_vector<LRaceCategory>& races) const
{
  races.clear();
  for (int32_t id : m_recipients)
  {
    // An identifier the lookup does not know still adds an entry, so the list is as long as the
    // set.
    races.push_back(FindRaceCategory(id));
  }
}
