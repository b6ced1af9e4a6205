#include "Client/Chat/CNetChat.h"

#include "Client/Messages/MsgFields.h"

#include <cstring>

namespace
{
// Copies at most size - 1 characters and zero-fills the rest.
void CopyCut(char* field, int size, const char* text)
{
  std::memset(field, 0, std::size_t(size));
  if (text != nullptr)
  {
    std::memcpy(field, text, strnlen(text, std::size_t(size) - 1));
  }
}

// A fixed text field; a received one is terminated in its last byte.
bool SerializeFixedText(CKyStream& stream, char* field, int size)
{
  const bool moved = SerializeBlock(stream, field, size);
  field[size - 1] = '\0';
  return moved;
}
}

CNetChat::CNetChat(uint32_t sender, const char* text, const char* name) : m_sender(sender)
{
  CopyCut(m_name, kNameSize, name);
  CopyCut(m_text, kTextSize, text);
}

const char* CNetChat::GetMsgName() const
{
  return kMsgName;
}

void CNetChat::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_sender);
  SerializeFixedText(stream, m_name, kNameSize);
  SerializeFixedText(stream, m_text, kTextSize);
}
