/*
 * Moves a chat line and its sender's race over the wire, checking a received length against the
 * bytes left before it allocates.
 */
#include "Client/Commands/CCmdChatMsg.h"

#include "Client/Messages/MessageEnums.h"
#include "Client/Messages/MsgFields.h"

#include <cstring>
#include <vector>

CCmdChatMsg::CCmdChatMsg(const char* text, const LRaceCategory& race) : m_text(text), m_race(race.GetId()) {}

void CCmdChatMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_race);
  SerializeText(stream);
}

void CCmdChatMsg::SerializeText(CKyStream& stream)
{
  // Both lengths include the NUL: "Hello" is sent as 6, 6 and then 6 bytes.
  uint32_t first = m_text.Length() + 1;
  uint32_t count = first;
  if (!SerializeFields(stream, first, count))
  {
    return;
  }
  if (stream.IsWriting())
  {
    std::vector<char> bytes(m_text.c_str(), m_text.c_str() + count);
    stream.Serialize(bytes.data(), int(count));
    return;
  }
  // Compared in 64 bits, so a huge unsigned count cannot turn negative and pass.
  const int64_t left = int64_t(stream.GetSize()) - stream.GetPosition();
  if (count == 0 || int64_t(count) > left)
  {
    return;
  }
  std::vector<char> bytes(count);
  if (stream.Serialize(bytes.data(), int(count)))
  {
    // The search stops at count, so a text that arrives without a NUL is still cut at the buffer's
    // end.
    m_text.Assign(bytes.data(), uint32_t(strnlen(bytes.data(), count)));
  }
}

LRaceCategory CCmdChatMsg::GetRace() const
{
  return FindRaceCategory(m_race);
}
