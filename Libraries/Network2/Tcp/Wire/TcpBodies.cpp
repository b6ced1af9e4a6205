/*
 * Turns the bodies of control frames into bytes and back. Each encoder fills a Writer field by
 * field, and its decoder takes the same fields in the same order from a Reader, so a change to one
 * needs the same change to the other. A decoder answers nullopt when a field is cut short or bytes
 * are left over.
 */
#include "Network2/Tcp/Wire/TcpBodies.h"

#include "Base/Streams/LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace TcpBodies
{
namespace
{
class Writer
{
public:
  void Word(uint32_t value)
  {
    uint8_t bytes[4];
    PutLE32(bytes, value);
    Raw(bytes, 4);
  }
  void Byte(uint8_t value) { bytes.push_back(value); }
  void Raw(const void* data, std::size_t size)
  {
    const auto* raw = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), raw, raw + size);
  }
  void Text(const std::string& text)
  {
    // The length must fit its one byte: a text of 300 bytes goes out as 255 and its first 255
    // bytes.
    const std::size_t size = std::min<std::size_t>(text.size(), 255);
    Byte(uint8_t(size));
    Raw(text.data(), size);
  }
  void Guid(const GUID& guid)
  {
    Word(guid.Data1);
    // Data2 takes the low half, so both values lie in little-endian order: 0x1234 and 0x5678 make
    // 0x56781234, sent as 34 12 78 56.
    Word(uint32_t(guid.Data2) | uint32_t(guid.Data3) << 16);
    Raw(guid.Data4, sizeof guid.Data4);
  }

  std::vector<uint8_t> bytes;
};

// A cursor over a body it does not own, which must outlive it. Every read checks the remaining
// size before it touches the data and answers false when too little is left.
class Reader
{
public:
  // A null body counts as empty whatever size came with it, so the first field read fails.
  Reader(const uint8_t* data, std::size_t size) : m_data(data), m_size(data ? size : 0) {}

  bool Word(uint32_t& value)
  {
    if (!Has(4))
    {
      return false;
    }
    value = GetLE32(m_data + m_at);
    m_at += 4;
    return true;
  }
  bool Byte(uint8_t& value)
  {
    if (!Has(1))
    {
      return false;
    }
    value = m_data[m_at++];
    return true;
  }
  bool Raw(void* out, std::size_t size)
  {
    if (!Has(size))
    {
      return false;
    }
    std::memcpy(out, m_data + m_at, size);
    m_at += size;
    return true;
  }
  bool Text(std::string& text)
  {
    uint8_t size = 0;
    // A failure after the length byte leaves the cursor past that byte; the decoders give up then
    // and never retry.
    if (!Byte(size) || !Has(size))
    {
      return false;
    }
    text.assign(reinterpret_cast<const char*>(m_data + m_at), size);
    m_at += size;
    return true;
  }
  bool Guid(GUID& guid)
  {
    uint32_t middle = 0;
    if (!Word(guid.Data1) || !Word(middle))
    {
      return false;
    }
    guid.Data2 = uint16_t(middle);
    guid.Data3 = uint16_t(middle >> 16);
    return Raw(guid.Data4, sizeof guid.Data4);
  }
  bool AtEnd() const noexcept { return m_at == m_size; }

private:
  // m_at never passes m_size, so the subtraction cannot wrap, while m_at + size could for a huge
  // size.
  bool Has(std::size_t size) const noexcept { return m_size - m_at >= size; }

  const uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};
}

std::vector<uint8_t> EncodeHello(const Hello& hello)
{
  Writer out;
  out.Guid(hello.application);
  out.Word(hello.version);
  out.Byte(hello.purpose);
  return out.bytes;
}

std::optional<Hello> DecodeHello(const uint8_t* body, std::size_t size)
{
  Reader in(body, size);
  Hello hello;
  // The fields take 16 + 4 + 1 bytes, so only a body of exactly 21 bytes passes, and only with a
  // known purpose.
  if (!in.Guid(hello.application) || !in.Word(hello.version) || !in.Byte(hello.purpose) || !in.AtEnd() ||
      hello.purpose > kQuery)
  {
    return std::nullopt;
  }
  return hello;
}

std::vector<uint8_t> EncodeDescription(const Description& description)
{
  Writer out;
  out.Guid(description.application);
  out.Word(description.flags);
  out.Word(description.maxPlayers);
  out.Text(description.name);
  // Players past the 64th are left out. The count written must be this cut one, or the decoder
  // would look for entries that are not there.
  const std::size_t count = std::min(description.players.size(), kMaxListed);
  out.Word(uint32_t(count));
  for (std::size_t i = 0; i < count; ++i)
  {
    out.Word(description.players[i].id);
    out.Word(description.players[i].flags);
    out.Text(description.players[i].name);
  }
  return out.bytes;
}

std::optional<Description> DecodeDescription(const uint8_t* body, std::size_t size)
{
  Reader in(body, size);
  Description description;
  uint32_t count = 0;
  // The count is bounded before it sizes the vector below, so a body cannot demand a huge
  // allocation.
  if (!in.Guid(description.application) || !in.Word(description.flags) || !in.Word(description.maxPlayers) ||
      !in.Text(description.name) || !in.Word(count) || count > kMaxListed)
  {
    return std::nullopt;
  }
  description.players.resize(count);
  for (Player& player : description.players)
  {
    if (!in.Word(player.id) || !in.Word(player.flags) || !in.Text(player.name))
    {
      return std::nullopt;
    }
  }
  if (!in.AtEnd())
  {
    return std::nullopt;
  }
  return description;
}

std::vector<uint8_t> EncodePlayerEvent(const PlayerEvent& event)
{
  Writer out;
  out.Word(event.id);
  out.Word(event.flags);
  return out.bytes;
}

std::optional<PlayerEvent> DecodePlayerEvent(const uint8_t* body, std::size_t size)
{
  Reader in(body, size);
  PlayerEvent event;
  if (!in.Word(event.id) || !in.Word(event.flags) || !in.AtEnd())
  {
    return std::nullopt;
  }
  return event;
}

std::vector<uint8_t> EncodeWord(uint32_t value)
{
  Writer out;
  out.Word(value);
  return out.bytes;
}

std::optional<uint32_t> DecodeWord(const uint8_t* body, std::size_t size)
{
  Reader in(body, size);
  uint32_t value = 0;
  if (!in.Word(value) || !in.AtEnd())
  {
    return std::nullopt;
  }
  return value;
}

std::vector<uint8_t> EncodeText(const char* text)
{
  Writer out;
  // A null text is sent like an empty one, as a single zero length byte.
  out.Text(text ? std::string(text) : std::string());
  return out.bytes;
}

std::optional<std::string> DecodeText(const uint8_t* body, std::size_t size)
{
  Reader in(body, size);
  std::string text;
  if (!in.Text(text) || !in.AtEnd())
  {
    return std::nullopt;
  }
  return text;
}
}
