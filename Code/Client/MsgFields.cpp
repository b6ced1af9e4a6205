/*
 * Moves a path cell as one little-endian block and copies optional identifiers onto the heap.
 */
#include "Client/MsgFields.h"

#include "Base/LittleEndian.h"

#include <cstddef>
#include <iterator>

bool SerializePathPoint(CKyStream& stream, CPathPoint& point)
{
  int32_t* const words[] = {&point.x, &point.y, &point.cost};
  // Three words of 4 bytes give 12; y, for example, takes bytes 4 to 7.
  uint8_t bytes[sizeof words / sizeof words[0] * 4];
  if (stream.IsWriting())
  {
    for (std::size_t i = 0; i < std::size(words); ++i)
    {
      PutLE32(bytes + 4 * i, static_cast<uint32_t>(*words[i]));
    }
    return stream.Serialize(bytes, sizeof bytes);
  }
  // The point is touched only after the whole block has arrived, so a failed read leaves all three
  // values as they were.
  if (!stream.Serialize(bytes, sizeof bytes))
  {
    return false;
  }
  for (std::size_t i = 0; i < std::size(words); ++i)
  {
    *words[i] = static_cast<int32_t>(GetLE32(bytes + 4 * i));
  }
  return true;
}

OwnerPtr<CKelmoraID> CopyOptionalId(const CKelmoraID* id)
{
  return OwnerPtr<CKelmoraID>(id != nullptr ? new CKelmoraID(*id) : nullptr);
}
