#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/Map/MapGeometry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class IKelmoraStream;
class IMapElement;

// Which map elements cover which cell. Fixed elements (fortifications,
// roads, landmarks, sites, ruins, crystals) and mobile ones (stacks, bags,
// tombs, rods) are kept in two tables of (cell, element) entries sorted row
// by row, beside two occupancy bits per cell that answer for an empty cell
// without searching. At most one element of each type covers a cell.
class CKelmoraPlan : public IKelScenarioObserver
{
public:
  static constexpr const char* kStreamName = "SMapEl.dbf";
  static constexpr const char* kClassName = ".?AVCKelmoraPlan@@";
  // The identifier type of the plan ("PN").
  static constexpr int kIdType = 14;
  static constexpr int kMaxSide = 96;
  static constexpr int kRowBytes = kMaxSide / 4;

  enum class TableKind
  {
    None,
    Fixed,
    Mobile
  };

  struct Entry
  {
    // x in the upper 16 bits, y in the lower, both signed.
    int32_t key;
    CKelmoraID id;
  };

  explicit CKelmoraPlan(const CKelmoraID* id);
  CKelmoraPlan(const CKelmoraPlan&) = delete;
  CKelmoraPlan& operator=(const CKelmoraPlan&) = delete;
  ~CKelmoraPlan() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The side ("MAPEL_SIZE"), the entry count ("MAPEL_COUNT") and one record
  // per entry in "SMapEl.dbf": POS_X, POS_Y and ELEMENT.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // The table of an identifier type; None for types that are no map element.
  static TableKind GetTableOfType(int type);
  static int32_t MakeKey(const MapPosition& position);
  static MapPosition PositionOfKey(int32_t key);

  int GetSide() const { return m_side; }
  // Set-up of a new plan: false, nothing changed, for a side not allowed.
  bool SetSide(int side);

  bool IsInside(const MapPosition& position) const { return IsInsideSquare(m_side, position); }
  bool IsRectInside(const MapRect& rect) const { return IsRectInsideSquare(m_side, rect); }
  // Inside, and some element covers the cell: the cell's two bits alone.
  bool IsOccupied(const MapPosition& position) const
  {
    return IsInside(position) &&
           (m_bits[position.y * kRowBytes + position.x / 4] & (3u << (2 * (position.x % 4)))) != 0;
  }
  // Whether some element covers the cell or one of its eight neighbours (the
  // part of that square inside the plan): three rows of bits looked at.
  bool IsAnyOccupiedAround(const MapPosition& position) const
  {
    const int left = std::max(position.x - 1, 0);
    const int right = std::min(position.x + 1, m_side - 1);
    if (left > right)
    {
      return false;
    }
    const unsigned shift = 2u * static_cast<unsigned>(left % 4);
    const unsigned mask = ((1u << (2 * (right - left + 1))) - 1u) << shift;
    const int first = left / 4;
    const int second = right / 4;
    unsigned bits = 0;
    for (int y = std::max(position.y - 1, 0); y <= std::min(position.y + 1, m_side - 1); ++y)
    {
      const uint8_t* row = m_bits + y * kRowBytes;
      bits |= static_cast<unsigned>(row[first]) | static_cast<unsigned>(row[second])
                                                      << (8 * (second - first));
    }
    return (bits & mask) != 0;
  }
  // The identifier of the first element of that type at the cell, or null.
  const CKelmoraID* FindObjectAt(const MapPosition& position, int type) const;
  bool ContainsElementAt(const MapPosition& position, const CKelmoraID& id) const;
  // An element of one of the types at the cell, mobile elements looked at first.
  bool HasElementOfTypesAt(const MapPosition& position, const int* types, int count) const;
  // Replaces *ids by the elements at the cell, the mobile ones first; false outside.
  bool GetObjectsAt(std::vector<CKelmoraID>* ids, const MapPosition& position) const;

  // Enters the element at every cell of its footprint; false, nothing
  // changed, for a null element, a footprint not inside the plan, an
  // identifier that is no map element, or a cell where an element of the
  // same type already stands.
  bool AddElement(const IMapElement* element);
  // Takes the element out of every cell of its footprint; false for a null
  // element or a footprint not inside the plan.
  bool RemoveElement(const IMapElement* element);

  // Number of entries of each table.
  int GetFixedCount() const { return static_cast<int>(m_fixed.size()); }
  int GetMobileCount() const { return static_cast<int>(m_mobile.size()); }

private:
  using Table = std::vector<Entry>;

  Table* TableOf(TableKind kind);
  const Table* TableOf(TableKind kind) const;
  // The mask of a cell's bit of that table within its byte.
  static uint8_t BitOf(TableKind kind, const MapPosition& position);
  uint8_t& ByteOf(const MapPosition& position);
  uint8_t ByteOf(const MapPosition& position) const;
  bool HasBit(TableKind kind, const MapPosition& position) const;
  // The first entry at the cell (the table's end when none).
  static Table::const_iterator FirstAt(const Table& table, int32_t key);
  // The footprint of an element, when it is inside the plan and of a table.
  bool ElementRect(const IMapElement* element, MapRect* rect, TableKind* kind) const;
  bool StreamEntries(IKelmoraStreamEnv* env, IKelmoraStream* stream, int count);
  bool StreamEntry(IKelmoraStream* stream, Entry* entry);
  void Clear();
  void SetBitsFromTables();

  CKelmoraID m_id;
  int m_side = 0;
  uint8_t m_bits[kMaxSide * kRowBytes] = {};
  Table m_fixed;
  Table m_mobile;
};

// The plan of the scenario (the object of the root's PLAN identifier), or null.
CKelmoraPlan* GetKelmoraPlan(const IKelmoraObjectMap* objectMap);
