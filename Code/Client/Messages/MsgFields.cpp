/*
 * Moves path cells and map points as single blocks and makes heap copies of optional identifiers
 * for messages to own or share.
 */
#include "Client/Messages/MsgFields.h"

bool SerializePathPoint(CKyStream& stream, CPathPoint& point)
{
  return SerializeInt32Block(stream, {&point.x, &point.y, &point.cost});
}

// The copy does not depend on the caller's identifier, which may go away afterwards.
OwnerPtr<CKelmoraID> CopyOptionalId(const CKelmoraID* id)
{
  return OwnerPtr<CKelmoraID>(id != nullptr ? new CKelmoraID(*id) : nullptr);
}

SmartPtr<CKelmoraID> SharedIdCopy(const CKelmoraID* id)
{
  return SmartPtr<CKelmoraID>(id != nullptr ? new CKelmoraID(*id) : nullptr);
}

bool SerializeMapPoint(CKyStream& stream, POINT& point)
{
  return SerializePoint(stream, point.x, point.y);
}
