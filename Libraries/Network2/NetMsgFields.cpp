#include "Network2/NetMsgFields.h"

#include "Base/CCurrency.h"
#include "Base/Streams/CKyStream.h"
#include "Base/Strings/easy_string.h"
#include "Network2/BattleResultRecord.h"

#include <algorithm>
#include <bit>

namespace
{
// Reads and drops up to n bytes, never past the end of the stream.
void DiscardBytes(CKyStream& stream, uint32_t n)
{
  int64_t left = std::min<int64_t>(n, int64_t(stream.GetSize()) - stream.GetPosition());
  uint8_t scratch[256];
  while (left > 0)
  {
    const int chunk = int(std::min<int64_t>(left, sizeof(scratch)));
    if (!stream.Serialize(scratch, chunk))
    {
      return;
    }
    left -= chunk;
  }
}

bool WriteText(CKyStream& stream, const easy_string& text, int bufferSize)
{
  const std::size_t longest = std::size_t(std::max(bufferSize, 1) - 1);
  const std::size_t length = std::min(text.Length(), longest);
  uint32_t counted = uint32_t(length + 1);
  bool ok = SerializeUInt32(stream, counted);
  if (length > 0)
  {
    ok = stream.Serialize(const_cast<char*>(text.c_str()), int(length)) && ok;
  }
  uint8_t nul = 0;
  ok = stream.Serialize(&nul, 1) && ok;
  return ok && length == text.Length();
}

bool ReadText(CKyStream& stream, easy_string& text, int bufferSize)
{
  uint32_t counted = 0;
  if (!SerializeUInt32(stream, counted))
  {
    return false;
  }
  if (counted == 0)
  {
    text = "";
    return true;
  }
  const int64_t remaining = int64_t(stream.GetSize()) - stream.GetPosition();
  if (int64_t(counted) > bufferSize || int64_t(counted) > remaining)
  {
    DiscardBytes(stream, counted);
    return false;
  }
  ky_vector<char> buffer;
  buffer.resize(std::size_t(counted) + 1, '\0');
  if (!stream.Serialize(buffer.data(), int(counted)))
  {
    return false;
  }
  text = buffer.data();
  return true;
}

constexpr std::size_t kInt32ArrayBlock = 256;

// n values (at most kInt32ArrayBlock) between the stream and an array, as
// little-endian words: straight from or into the array on a little-endian
// machine.
bool SerializeInt32Array(CKyStream& stream, int32_t* values, std::size_t n)
{
  if constexpr (std::endian::native == std::endian::little)
  {
    return stream.Serialize(values, int(4 * n));
  }
  uint8_t bytes[4 * kInt32ArrayBlock];
  if (stream.IsWriting())
  {
    for (std::size_t i = 0; i < n; ++i)
    {
      PutInt32LE(bytes + 4 * i, values[i]);
    }
    return stream.Serialize(bytes, int(4 * n));
  }
  if (!stream.Serialize(bytes, int(4 * n)))
  {
    return false;
  }
  for (std::size_t i = 0; i < n; ++i)
  {
    values[i] = GetInt32LE(bytes + 4 * i);
  }
  return true;
}

template <class Ptr> bool SerializeIdPointer(CKyStream& stream, Ptr& id)
{
  uint8_t present = id ? 1 : 0;
  if (!SerializeUInt8(stream, present))
  {
    return false;
  }
  if (stream.IsReading())
  {
    if (present != 1)
    {
      return true;
    }
    id.Reset(new CKelmoraID());
  }
  return present != 1 || SerializeId(stream, *id);
}
}

bool SerializeUInt8(CKyStream& stream, uint8_t& value)
{
  return stream.Serialize(&value, 1);
}

bool SerializeBool(CKyStream& stream, bool& value)
{
  uint8_t byte = value ? 1 : 0;
  if (!SerializeUInt8(stream, byte))
  {
    return false;
  }
  value = byte != 0;
  return true;
}

bool SerializeInt32(CKyStream& stream, int32_t& value)
{
  return SerializeInt32Block(stream, {&value});
}

bool SerializeUInt32(CKyStream& stream, uint32_t& value)
{
  uint8_t bytes[4];
  PutLE32(bytes, value);
  if (!stream.Serialize(bytes, 4))
  {
    return false;
  }
  value = GetLE32(bytes);
  return true;
}

bool SerializePoint(CKyStream& stream, int32_t& x, int32_t& y)
{
  return SerializeInt32Block(stream, {&x, &y});
}

bool SerializeBlock(CKyStream& stream, void* data, int length)
{
  return stream.Serialize(data, length);
}

bool SerializeEasyString(CKyStream& stream, easy_string& text, int bufferSize)
{
  return stream.IsReading() ? ReadText(stream, text, bufferSize) : WriteText(stream, text, bufferSize);
}

bool SerializeId(CKyStream& stream, CKelmoraID& id)
{
  uint32_t raw = id.GetValue();
  if (!SerializeUInt32(stream, raw))
  {
    return false;
  }
  id = CKelmoraID::FromValue(raw);
  return true;
}

bool SerializeOptionalId(CKyStream& stream, OwnerPtr<CKelmoraID>& id)
{
  return SerializeIdPointer(stream, id);
}

bool SerializeSharedId(CKyStream& stream, SmartPtr<CKelmoraID>& id)
{
  return SerializeIdPointer(stream, id);
}

bool SerializeCurrency(CKyStream& stream, CCurrency& value)
{
  char text[CCurrency::kTextSize + 1] = {};
  if (stream.IsWriting())
  {
    value.ToString(text);
    return stream.Serialize(text, CCurrency::kTextSize);
  }
  if (!stream.Serialize(text, CCurrency::kTextSize))
  {
    return false;
  }
  CCurrency::FromString(value, text);
  return true;
}

bool SerializeIdSet(CKyStream& stream, NetIdSet& ids)
{
  return SerializeSet(stream, ids, SerializeId);
}

bool SerializeIntSet(CKyStream& stream, NetIntSet& values)
{
  return SerializeSet(stream, values, SerializeInt32);
}

bool SerializeIntList(CKyStream& stream, NetIntList& values)
{
  // The same bytes and the same outcome as the element-wise list, with the
  // elements moved as blocks: a message carries paths of many values.
  if (stream.IsWriting())
  {
    uint32_t count = uint32_t(values.size());
    if (!SerializeUInt32(stream, count))
    {
      return false;
    }
    for (std::size_t first = 0; first < values.size(); first += kInt32ArrayBlock)
    {
      const std::size_t n = std::min(kInt32ArrayBlock, values.size() - first);
      if (!SerializeInt32Array(stream, values.data() + first, n))
      {
        // Out of room: write what still fits, one element at a time.
        bool ok = true;
        for (std::size_t i = first; i < values.size(); ++i)
        {
          int32_t copy = values[i];
          ok = SerializeInt32(stream, copy) && ok;
        }
        return ok;
      }
    }
    return true;
  }
  uint32_t count = 0;
  if (!SerializeUInt32(stream, count))
  {
    return false;
  }
  // Every element the buffer holds whole, then a failing read when the count
  // promised more.
  const int64_t room = std::max<int64_t>(0, int64_t(stream.GetSize()) - stream.GetPosition()) / 4;
  const std::size_t whole = std::size_t(std::min<int64_t>(count, room));
  const std::size_t first = values.size();
  values.resize(first + whole);
  for (std::size_t done = 0; done < whole;)
  {
    const std::size_t n = std::min(kInt32ArrayBlock, whole - done);
    if (!SerializeInt32Array(stream, values.data() + first + done, n))
    {
      values.resize(first + done);
      return false;
    }
    done += n;
  }
  if (whole < count)
  {
    int32_t missing = 0;
    return SerializeInt32(stream, missing);
  }
  return true;
}

bool SerializeBattleResultEntry(CKyStream& stream, BattleResultEntry& entry)
{
  // Read into a copy, so that an entry cut short leaves nothing half-read.
  BattleResultEntry copy = entry;
  const bool ok = SerializeId(stream, copy.unitId) && SerializeUInt8(stream, copy.missed) &&
                  SerializeUInt8(stream, copy.immune) && SerializeInt32(stream, copy.amount);
  if (ok)
  {
    entry = copy;
  }
  return ok;
}

bool SerializeBattleResultRecord(CKyStream& stream, BattleResultRecord& record)
{
  const bool head = SerializeId(stream, record.actingUnitId) &&
                    SerializeUInt8(stream, record.actingIsAttacker) && SerializeInt32(stream, record.action);
  if (!head)
  {
    return false;
  }
  return SerializeList(stream, record.entries, SerializeBattleResultEntry);
}
