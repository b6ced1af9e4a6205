#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Streams/CKyStream.h"
#include "Base/Strings/easy_string.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Client/Messages/CPathPoint.h"
#include "Network2/BattleResultRecord.h"
#include "Network2/NetMsgFields.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <utility>

// The field forms of the request and session messages on top of the message
// layer's serialisers. Every function reads or writes by the stream's mode
// and answers whether its bytes moved; a field that cannot be read whole
// keeps its value.

// One path cell: x, y and cost as one 12-byte block.
bool SerializePathPoint(CKyStream& stream, CPathPoint& point);

// Names are longer than the plain texts: at most kNameBufferSize - 1
// characters.
constexpr int kNameBufferSize = 500;

// A copy of an optional identifier, null for none.
OwnerPtr<CKelmoraID> CopyOptionalId(const CKelmoraID* id);
SmartPtr<CKelmoraID> SharedIdCopy(const CKelmoraID* id);

// A map point: x and y as one 8-byte block.
bool SerializeMapPoint(CKyStream& stream, POINT& point);

// A count (uint32) and the elements in order. Reading clears the list first
// and keeps the elements read whole; it stops at the first element that
// cannot be read, so a count never reaches past the buffer's end.
template <class List, class Element>
bool SerializeCountedList(CKyStream& stream, List& list, Element serializeOne)
{
  if (stream.IsReading())
  {
    list.clear();
  }
  return SerializeList(stream, list, serializeOne);
}

// The name field form, chosen where a message's field list is written.
struct NameField
{
  easy_string& text;
};
inline NameField AsName(easy_string& text)
{
  return NameField{text};
}

inline bool SerializeField(CKyStream& stream, int32_t& value)
{
  return SerializeInt32(stream, value);
}
inline bool SerializeField(CKyStream& stream, uint32_t& value)
{
  return SerializeUInt32(stream, value);
}
inline bool SerializeField(CKyStream& stream, uint8_t& value)
{
  return SerializeUInt8(stream, value);
}
inline bool SerializeField(CKyStream& stream, POINT& point)
{
  return SerializePoint(stream, point.x, point.y);
}
inline bool SerializeField(CKyStream& stream, ky_vector<POINT>& points)
{
  return SerializeCountedList(stream, points, SerializeMapPoint);
}
inline bool SerializeField(CKyStream& stream, CBattleStateBlock& block)
{
  return SerializeBlock(stream, block.GetBytes(), CBattleStateBlock::kSize);
}
inline bool SerializeField(CKyStream& stream, CKelmoraID& id)
{
  return SerializeId(stream, id);
}
inline bool SerializeField(CKyStream& stream, OwnerPtr<CKelmoraID>& id)
{
  return SerializeOptionalId(stream, id);
}
inline bool SerializeField(CKyStream& stream, SmartPtr<CKelmoraID>& id)
{
  return SerializeSharedId(stream, id);
}
inline bool SerializeField(CKyStream& stream, CCurrency& value)
{
  return SerializeCurrency(stream, value);
}
inline bool SerializeField(CKyStream& stream, BattleResultRecord& record)
{
  return SerializeBattleResultRecord(stream, record);
}
inline bool SerializeField(CKyStream& stream, easy_string& text)
{
  return SerializeEasyString(stream, text);
}
inline bool SerializeField(CKyStream& stream, NameField field)
{
  return SerializeEasyString(stream, field.text, kNameBufferSize);
}
inline bool SerializeField(CKyStream& stream, NetIdSet& ids)
{
  return SerializeIdSet(stream, ids);
}
inline bool SerializeField(CKyStream& stream, NetIntSet& values)
{
  return SerializeIntSet(stream, values);
}
inline bool SerializeField(CKyStream& stream, NetIntList& values)
{
  return SerializeIntList(stream, values);
}

// Moves the fields in the order given; true when all moved. A writer moves
// every one of them even after one failed; a reader stops at the first field
// that a failed read left behind, so later fields never take the bytes of an
// earlier one and keep their values.
template <class... Fields> bool SerializeFields(CKyStream& stream, Fields&&... fields)
{
  bool moved = true;
  ((moved = (!stream.IsReading() || !stream.HasFailed()) &&
            SerializeField(stream, std::forward<Fields>(fields)) && moved),
   ...);
  return moved;
}
