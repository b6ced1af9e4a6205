/*
 * Passes both identifiers to the stream in a fixed order, which is the record's layout.
 */
#include "Client/Session/UnitUpgrade.h"

#include "Client/Messages/MsgFields.h"

bool SerializeUnitUpgrade(CKyStream& stream, UnitUpgrade& upgrade)
{
  return SerializeFields(stream, upgrade.unit, upgrade.type);
}
