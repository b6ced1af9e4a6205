#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Streams/CKyStream.h"

// A unit that rises a level at the end of a battle and its new unit type.
struct UnitUpgrade
{
  CKelmoraID unit;
  CKelmoraID type;

  friend bool operator==(const UnitUpgrade& a, const UnitUpgrade& b) noexcept = default;
};

using UnitUpgradeList = ky_vector<UnitUpgrade>;

// The unit's identifier, then the type's.
bool SerializeUnitUpgrade(CKyStream& stream, UnitUpgrade& upgrade);
