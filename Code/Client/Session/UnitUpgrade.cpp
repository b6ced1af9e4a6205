#include "Client/UnitUpgrade.h"

#include "Client/MsgFields.h"

bool SerializeUnitUpgrade(CKyStream& stream, UnitUpgrade& upgrade)
{
  return SerializeFields(stream, upgrade.unit, upgrade.type);
}
