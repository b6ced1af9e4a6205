#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Streams/CKyStream.h"
#include "Base/Streams/LittleEndian.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

class CCurrency;
class easy_string;
struct BattleResultEntry;
struct BattleResultRecord;

// Field serialisers of the messages. Each one writes or reads by the
// stream's direction, so one Serialize body serves both ways. On reading, a
// field that the buffer does not hold keeps its value and the result is
// false; nothing is read or written outside the stream or the field.

// Sets travel ascending, lists in their order; both as a uint32 count and
// the elements.
using NetIdSet = ky_o_c_s<CKelmoraID>;
using NetIntSet = ky_o_c_s<int32_t>;
using NetIntList = ky_vector<int32_t>;

// The text buffer of a message: at most 255 characters.
constexpr int kNetTextBufferSize = 256;

// Plain fields, little-endian; a bool travels as one byte (any non-zero byte
// reads as true).
bool SerializeUInt8(CKyStream& stream, uint8_t& value);
bool SerializeBool(CKyStream& stream, bool& value);
bool SerializeInt32(CKyStream& stream, int32_t& value);
bool SerializeUInt32(CKyStream& stream, uint32_t& value);
// Two int32 values, x then y, moved as one 8-byte block.
bool SerializePoint(CKyStream& stream, int32_t& x, int32_t& y);
// int32 values in the order given, moved as one block of 4 bytes each: on
// reading, either all of them change or none does.
template <std::size_t N> bool SerializeInt32Block(CKyStream& stream, int32_t* const (&values)[N])
{
  uint8_t bytes[4 * N];
  if (stream.IsWriting())
  {
    for (std::size_t i = 0; i < N; ++i)
    {
      PutInt32LE(bytes + 4 * i, *values[i]);
    }
    return stream.Serialize(bytes, int(sizeof bytes));
  }
  if (!stream.Serialize(bytes, int(sizeof bytes)))
  {
    return false;
  }
  for (std::size_t i = 0; i < N; ++i)
  {
    *values[i] = GetInt32LE(bytes + 4 * i);
  }
  return true;
}
// A fixed record carried as its bytes (such as the 312-byte battle state).
bool SerializeBlock(CKyStream& stream, void* data, int length);

// uint32 L (characters + 1), then the characters and a NUL. bufferSize bounds
// L: a longer text is written cut to bufferSize - 1 characters (result
// false); a received L above it, or beyond the buffer, is skipped over with
// the rest of what it claims and the text keeps its value (result false).
bool SerializeEasyString(CKyStream& stream, easy_string& text, int bufferSize = kNetTextBufferSize);

// The raw 32-bit value; on reading an out-of-range value becomes the invalid
// identifier.
bool SerializeId(CKyStream& stream, CKelmoraID& id);
// uint8 presence (1 present, 0 absent) and, when present, the identifier.
// Reading presence 1 replaces the field by a new identifier; 0 leaves it.
bool SerializeOptionalId(CKyStream& stream, OwnerPtr<CKelmoraID>& id);
bool SerializeSharedId(CKyStream& stream, SmartPtr<CKelmoraID>& id);

// 30 bytes: the text form and a NUL, zero-filled; an unreadable text gives the
// invalid currency.
bool SerializeCurrency(CKyStream& stream, CCurrency& value);

// A uint32 count and the elements through serializeOne, in the container's
// order; each element is written from a copy, so the container never changes
// while it is written. Reading hands every element read whole to
// add(items, element) and stops at the first one the buffer does not hold,
// whatever the count says.
template <class Items, class SerializeOne, class Add>
bool SerializeCounted(CKyStream& stream, Items& items, SerializeOne serializeOne, Add add)
{
  using Element = std::remove_cvref_t<decltype(*std::begin(items))>;
  uint32_t count = uint32_t(std::distance(std::begin(items), std::end(items)));
  if (!SerializeUInt32(stream, count))
  {
    return false;
  }
  if (stream.IsWriting())
  {
    bool ok = true;
    for (const Element& item : items)
    {
      Element copy = item;
      ok = serializeOne(stream, copy) && ok;
    }
    return ok;
  }
  for (uint32_t i = 0; i < count; ++i)
  {
    Element item{};
    if (!serializeOne(stream, item))
    {
      return false;
    }
    add(items, std::move(item));
  }
  return true;
}

// The counted form of a list: reading appends.
template <class List, class SerializeOne>
bool SerializeList(CKyStream& stream, List& list, SerializeOne serializeOne)
{
  return SerializeCounted(stream, list, serializeOne,
                          [](List& items, typename List::value_type&& item)
                          { items.push_back(std::move(item)); });
}

// The counted form of a sorted set. Reading reads the elements into a list
// first and then builds the set in ascending order, each element landing at
// the end: n log n whatever order the message brings them in (inserted one
// by one, a descending set would move every element already read).
template <class Set, class SerializeOne>
bool SerializeSet(CKyStream& stream, Set& set, SerializeOne serializeOne)
{
  using Element = typename Set::value_type;
  if (stream.IsWriting())
  {
    return SerializeCounted(stream, set, serializeOne, [](Set&, Element&&) {});
  }
  std::vector<Element> elements(set.begin(), set.end());
  const bool ok = SerializeList(stream, elements, serializeOne);
  std::stable_sort(elements.begin(), elements.end(), typename ky_key_of<Element>::comparer());
  set.Clear();
  set.Reserve(elements.size());
  for (Element& element : elements)
  {
    set.Insert(std::move(element));
  }
  return ok;
}

// Reading inserts or appends what it reads; it stops at the first element the
// buffer does not hold, whatever the count says.
bool SerializeIdSet(CKyStream& stream, NetIdSet& ids);
bool SerializeIntSet(CKyStream& stream, NetIntSet& values);
bool SerializeIntList(CKyStream& stream, NetIntList& values);

// Identifier, missed byte, immune byte, int32 amount.
bool SerializeBattleResultEntry(CKyStream& stream, BattleResultEntry& entry);
// Acting unit, side byte, int32 action, uint32 count and the entries.
bool SerializeBattleResultRecord(CKyStream& stream, BattleResultRecord& record);
