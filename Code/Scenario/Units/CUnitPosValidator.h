#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"

#include <array>

class IKelmoraObjectMap;

// A scratch copy of the six positions of a unit group, on which a change is
// tried before it is applied: each position holds shared pointers to the
// identifiers of the unit standing there and of its modified type; a big
// unit's partner position shares its anchor's pointers.
class CUnitPosValidator
{
public:
  static constexpr int kPositionCount = 6;

  // The answers of the checks.
  enum Result
  {
    kUsable = 0,
    kPartnerOccupied = 1,
    kNoBigPlace = 2,
    kOccupied = 3,
    kNotAUnit = 4,
  };

  struct Record
  {
    SmartPtr<CKelmoraID> unitId;
    SmartPtr<CKelmoraID> typeId;
    bool IsOccupied() const { return static_cast<bool>(typeId); }
  };
  using Records = std::array<Record, kPositionCount>;

  CUnitPosValidator() = default;
  virtual ~CUnitPosValidator() = default;

  // Shares the records, typically a group's ExportPositions.
  void CopyFrom(const Records& records) { m_records = records; }
  const Records& GetRecords() const { return m_records; }

  // Whether a unit of that type could stand at the position: partner
  // occupied (big types), no big place (positions 1, 3, 5), occupied. An
  // unknown type or one of another identifier type than unit types is not a
  // unit; a position outside 0..5 counts as occupied.
  int CheckPlace(const CKelmoraID* typeId, int position) const;
  // CheckPlace for the modified type of a unit of the map.
  int CheckUnit(const CKelmoraID& unitId, int position, const IKelmoraObjectMap* map) const;
  // CheckUnit, and when usable places the unit there (a big one also at the partner).
  int PlaceUnit(const CKelmoraID& unitId, int position, const IKelmoraObjectMap* map);
  // Empties the position and, for a big unit, its partner; false when empty.
  bool ClearPlace(int position);

private:
  Records m_records;
};
