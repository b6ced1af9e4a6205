/*
 * Records which elements cover which cells and answers lookups by cell. An element's type picks
 * one of two tables, and each table has its own occupancy bit per cell. The bits and the tables
 * must agree: lookups test the bit first and search the sorted table only if it is set, so an
 * entry without its bit would not be found. Adding and removing update both together, while
 * reading fills the tables, sorts them and then derives the bits. Rows of bits have a fixed length
 * whatever the side.
 */
#include "Scenario/Map/CKelmoraPlan.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Map/MapSides.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <algorithm>
#include <cstring>

namespace
{
// The element types that may enter the plan.
constexpr int kFixedTypes[] = {23, 30, 36, 42, 44, 50}; // FO RO MM SI RU CR
constexpr int kMobileTypes[] = {32, 40, 46, 48};        // KC BG TO RD
// Elements of different types that may share one cell.
constexpr int kElementTypeCount = 10;

// Row order of the keys: by y, then x.
bool KeyLess(int32_t a, int32_t b)
{
  // Comparing the raw integers would sort by x first, as x fills the upper half: (0, 1) is
  // 0x00000001 and (1, 0) is 0x00010000, yet row order puts (1, 0) first.
  const MapPosition pa = CKelmoraPlan::PositionOfKey(a);
  const MapPosition pb = CKelmoraPlan::PositionOfKey(b);
  return MapRowOrder()(pa, pb);
}

bool EntryLess(const CKelmoraPlan::Entry& a, const CKelmoraPlan::Entry& b)
{
  return KeyLess(a.key, b.key);
}
}

CKelmoraPlan::CKelmoraPlan(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelmoraPlan::~CKelmoraPlan() = default;

bool CKelmoraPlan::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitPlan(mode, this);
}

CKelmoraPlan::TableKind CKelmoraPlan::GetTableOfType(int type)
{
  if (std::find(std::begin(kFixedTypes), std::end(kFixedTypes), type) != std::end(kFixedTypes))
  {
    return TableKind::Fixed;
  }
  if (std::find(std::begin(kMobileTypes), std::end(kMobileTypes), type) != std::end(kMobileTypes))
  {
    return TableKind::Mobile;
  }
  return TableKind::None;
}

int32_t CKelmoraPlan::MakeKey(const MapPosition& position)
{
  // Going through 16-bit types keeps a negative y from spilling its sign bits into x. Cell (5, 3)
  // becomes 0x00050003, and PositionOfKey sign-extends both halves back.
  const uint32_t x = static_cast<uint16_t>(static_cast<int16_t>(position.x));
  const uint32_t y = static_cast<uint16_t>(static_cast<int16_t>(position.y));
  return static_cast<int32_t>((x << 16) | y);
}

MapPosition CKelmoraPlan::PositionOfKey(int32_t key)
{
  const uint32_t bits = static_cast<uint32_t>(key);
  return {static_cast<int16_t>(bits >> 16), static_cast<int16_t>(bits & 0xFFFF)};
}

bool CKelmoraPlan::SetSide(int side)
{
  if (!IsAllowedMapSide(side))
  {
    return false;
  }
  // Only the bound changes; the bit array already has room for the largest side, so nothing is
  // allocated.
  m_side = side;
  return true;
}

CKelmoraPlan::Table* CKelmoraPlan::TableOf(TableKind kind)
{
  return kind == TableKind::Fixed ? &m_fixed : kind == TableKind::Mobile ? &m_mobile : nullptr;
}

const CKelmoraPlan::Table* CKelmoraPlan::TableOf(TableKind kind) const
{
  return kind == TableKind::Fixed ? &m_fixed : kind == TableKind::Mobile ? &m_mobile : nullptr;
}

uint8_t CKelmoraPlan::BitOf(TableKind kind, const MapPosition& position)
{
  // Four cells share a byte, two bits each, the mobile bit below the fixed one. For x = 5 the pair
  // starts at bit 2, giving the mask 0x04 for mobile and 0x08 for fixed.
  const int shift = 2 * (position.x % 4) + (kind == TableKind::Fixed ? 1 : 0);
  return static_cast<uint8_t>(1u << shift);
}

uint8_t& CKelmoraPlan::ByteOf(const MapPosition& position)
{
  // No range check here, so callers must know the cell is inside. Cell (5, 2) is byte 2 * 24 + 1 =
  // 49.
  return m_bits[position.y * kRowBytes + position.x / 4];
}

uint8_t CKelmoraPlan::ByteOf(const MapPosition& position) const
{
  return m_bits[position.y * kRowBytes + position.x / 4];
}

bool CKelmoraPlan::HasBit(TableKind kind, const MapPosition& position) const
{
  return IsInside(position) && (ByteOf(position) & BitOf(kind, position)) != 0;
}

CKelmoraPlan::Table::const_iterator CKelmoraPlan::FirstAt(const Table& table, int32_t key)
{
  // The binary search relies on the table being in KeyLess order; entries of one cell are then
  // adjacent, and callers walk on from here while the key matches.
  return std::lower_bound(table.begin(), table.end(), key,
                          [](const Entry& entry, int32_t k) { return KeyLess(entry.key, k); });
}

const CKelmoraID* CKelmoraPlan::FindObjectAt(const MapPosition& position, int type) const
{
  const TableKind kind = GetTableOfType(type);
  if (kind == TableKind::None || !HasBit(kind, position))
  {
    return nullptr;
  }
  const Table& table = *TableOf(kind);
  const int32_t key = MakeKey(position);
  for (auto it = FirstAt(table, key); it != table.end() && it->key == key; ++it)
  {
    if (it->id.GetType() == type)
    {
      return &it->id;
    }
  }
  return nullptr;
}

bool CKelmoraPlan::ContainsElementAt(const MapPosition& position, const CKelmoraID& id) const
{
  const CKelmoraID* found = FindObjectAt(position, id.GetType());
  // Comparing with the first element of that type is enough, as a cell holds at most one of each
  // type.
  return found != nullptr && *found == id;
}

bool CKelmoraPlan::HasElementOfTypesAt(const MapPosition& position, const int* types, int count) const
{
  if (types == nullptr || !IsOccupied(position))
  {
    return false;
  }
  const int32_t key = MakeKey(position);
  for (const Table* table : {&m_mobile, &m_fixed})
  {
    for (auto it = FirstAt(*table, key); it != table->end() && it->key == key; ++it)
    {
      if (std::find(types, types + count, it->id.GetType()) != types + count)
      {
        return true;
      }
    }
  }
  return false;
}

bool CKelmoraPlan::GetObjectsAt(std::vector<CKelmoraID>* ids, const MapPosition& position) const
{
  if (ids == nullptr)
  {
    return false;
  }
  // Cleared before the range check, so a cell outside gives false and an empty list, while an
  // empty cell inside gives true and an empty list.
  ids->clear();
  if (!IsInside(position))
  {
    return false;
  }
  const int32_t key = MakeKey(position);
  for (TableKind kind : {TableKind::Mobile, TableKind::Fixed})
  {
    if (!HasBit(kind, position))
    {
      continue;
    }
    const Table& table = *TableOf(kind);
    for (auto it = FirstAt(table, key); it != table.end() && it->key == key; ++it)
    {
      ids->push_back(it->id);
    }
  }
  return true;
}

bool CKelmoraPlan::ElementRect(const IMapElement* element, MapRect* rect, TableKind* kind) const
{
  if (element == nullptr || element->GetId() == nullptr || element->GetPosition() == nullptr ||
      element->GetSize() == nullptr)
  {
    return false;
  }
  const MapPosition& position = *element->GetPosition();
  const MapSize& size = *element->GetSize();
  *rect = {position.x, position.y, position.x + size.width, position.y + size.height};
  *kind = GetTableOfType(element->GetId()->GetType());
  // The size test comes first because a zero width would put the rectangle's last column before
  // its first.
  return size.width > 0 && size.height > 0 && IsRectInside(*rect) && *kind != TableKind::None;
}

bool CKelmoraPlan::AddElement(const IMapElement* element)
{
  MapRect rect;
  TableKind kind;
  if (!ElementRect(element, &rect, &kind))
  {
    return false;
  }
  const CKelmoraID id = *element->GetId();
  for (int y = rect.top; y < rect.bottom; ++y)
  {
    for (int x = rect.left; x < rect.right; ++x)
    {
      // The whole footprint is checked before anything is inserted, so a conflict at its last cell
      // leaves no half-entered element behind.
      if (FindObjectAt({x, y}, id.GetType()) != nullptr)
      {
        return false;
      }
    }
  }
  Table& table = *TableOf(kind);
  for (int y = rect.top; y < rect.bottom; ++y)
  {
    for (int x = rect.left; x < rect.right; ++x)
    {
      const int32_t key = MakeKey({x, y});
      // Inserting at the lower bound keeps the table sorted without a new sort; the newcomer goes
      // ahead of entries already at that cell.
      table.insert(FirstAt(table, key), Entry{key, id});
      ByteOf({x, y}) |= BitOf(kind, {x, y});
    }
  }
  return true;
}

// The cells come from the element's present position and size, so call this before the element is
// moved. Cells where it has no entry are passed over and the result is still true.
bool CKelmoraPlan::RemoveElement(const IMapElement* element)
{
  MapRect rect;
  TableKind kind;
  if (!ElementRect(element, &rect, &kind))
  {
    return false;
  }
  const CKelmoraID id = *element->GetId();
  Table& table = *TableOf(kind);
  for (int y = rect.top; y < rect.bottom; ++y)
  {
    for (int x = rect.left; x < rect.right; ++x)
    {
      const int32_t key = MakeKey({x, y});
      auto it = FirstAt(table, key);
      while (it != table.end() && it->key == key && it->id != id)
      {
        ++it;
      }
      if (it != table.end() && it->key == key)
      {
        it = table.erase(it);
      }
      // The bit stands for the whole table, so it goes only with the cell's last entry there: if
      // types 30 and 42 share a cell, removing one must leave the fixed bit set.
      if (FirstAt(table, key) == table.end() || FirstAt(table, key)->key != key)
      {
        ByteOf({x, y}) &= static_cast<uint8_t>(~BitOf(kind, {x, y}));
      }
    }
  }
  return true;
}

void CKelmoraPlan::Clear()
{
  std::memset(m_bits, 0, sizeof m_bits);
  m_fixed.clear();
  m_mobile.clear();
}

void CKelmoraPlan::SetBitsFromTables()
{
  for (TableKind kind : {TableKind::Fixed, TableKind::Mobile})
  {
    for (const Entry& entry : *TableOf(kind))
    {
      // Bits are only ever added here, so they must have been cleared beforehand, as Stream does
      // through Clear.
      const MapPosition position = PositionOfKey(entry.key);
      ByteOf(position) |= BitOf(kind, position);
    }
  }
}

bool CKelmoraPlan::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  CScenarioStreamHolder holder(env, kStreamName, nullptr);
  if (holder.Failed())
  {
    EnsureStreamError(env, "MapElementPlan: Error opening '%s'", kStreamName);
    return false;
  }
  int side = m_side;
  if (!StreamElementCount(env, StreamCountTypes::MAPEL_SIZE, m_id, &side))
  {
    return false;
  }
  if (!IsAllowedMapSide(side))
  {
    RecordStreamError(env, "MapElementPlan: Invalid size '%d'", side);
    return false;
  }
  int count = env->IsWriting() ? GetFixedCount() + GetMobileCount() : 0;
  if (!StreamElementCount(env, StreamCountTypes::MAPEL_COUNT, m_id, &count))
  {
    return false;
  }
  // Every element type at most once per cell: more entries than that is damage.
  if (count < 0 || count > side * side * kElementTypeCount)
  {
    RecordStreamError(env, "MapElementPlan: Invalid count '%d'", count);
    return false;
  }
  if (env->IsReading())
  {
    // The old content is dropped only once side and count have passed their checks; a refusal
    // before this leaves the plan as it was.
    Clear();
    m_side = side;
    // The split is only a guess at capacity: a count of 100 reserves 90 and 10, and either table
    // can still grow past that.
    m_fixed.reserve(static_cast<std::size_t>(count * 0.9));
    m_mobile.reserve(static_cast<std::size_t>(count * 0.1));
  }
  return StreamEntries(env, holder.Get(), count);
}

bool CKelmoraPlan::StreamEntries(IKelmoraStreamEnv* env, IKelmoraStream* stream, int count)
{
  if (env->IsWriting())
  {
    for (const Table* table : {&m_fixed, &m_mobile})
    {
      for (Entry entry : *table)
      {
        if (!StreamEntry(stream, &entry))
        {
          return false;
        }
      }
    }
    return true;
  }
  for (int i = 0; i < count; ++i)
  {
    Entry entry{};
    if (!StreamEntry(stream, &entry))
    {
      return false;
    }
    // TableOf gives null for a type of neither table, but StreamEntry has already refused such an
    // entry.
    TableOf(GetTableOfType(entry.id.GetType()))->push_back(entry);
  }
  // Records may come in any order, and lookups need sorted tables. A stable sort keeps entries of
  // one cell in the order they were read, so writing them again preserves it.
  std::stable_sort(m_fixed.begin(), m_fixed.end(), EntryLess);
  std::stable_sort(m_mobile.begin(), m_mobile.end(), EntryLess);
  SetBitsFromTables();
  return true;
}

bool CKelmoraPlan::StreamEntry(IKelmoraStream* stream, Entry* entry)
{
  if (!stream->EnterRecord())
  {
    return false;
  }
  const MapPosition written = stream->IsWriting() ? PositionOfKey(entry->key) : MapPosition{};
  uint8_t x = static_cast<uint8_t>(written.x);
  uint8_t y = static_cast<uint8_t>(written.y);
  bool ok = stream->StreamByte("POS_X", &x) && stream->StreamByte("POS_Y", &y) &&
            stream->StreamId("ELEMENT", &entry->id);
  // Written positions must fit the plan as well as read ones.
  const MapPosition cell = stream->IsWriting() ? written : MapPosition{x, y};
  // When writing, the cell is tested as it was before narrowing to bytes: x = 300 would go out as
  // 44 and look valid.
  if (ok && !IsInside(cell))
  {
    RecordStreamError(stream, "MapElementPlan: Invalid pos '%d:%d'", cell.x, cell.y);
    ok = false;
  }
  if (ok && GetTableOfType(entry->id.GetType()) == TableKind::None)
  {
    RecordStreamError(stream, "MapElementPlan: Invalid id at pos '%d:%d'", cell.x, cell.y);
    ok = false;
  }
  entry->key = MakeKey(cell);
  const bool left = stream->LeaveRecord();
  return ok && left;
}

CKelmoraPlan* GetKelmoraPlan(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelmoraPlan>(objectMap, CKelmoraScenario::PLAN);
}
