#include "Popups/Buildings/CBranchStatuses.h"

#include "Popups/Buildings/IBuildingFacts.h"

namespace
{
constexpr int kBranchStatusesSize = BranchLayout::kSize;
} // namespace

CBranchStatuses::CBranchStatuses(const BranchLayout& layout) : m_layout(layout), m_first(layout.cells[0][0])
{
}

void CBranchStatuses::ClearCell(int number)
{
  if (number <= 0)
    return;
  for (auto& row : m_layout.cells)
    for (auto& cell : row)
      if (cell == number)
        cell = 0;
}

void CBranchStatuses::Compute(const IBuildingFacts& facts)
{
  m_entries.clear();
  for (const auto& row : m_layout.cells)
    for (const auto cell : row)
      if (cell > 0)
        m_entries.push_back({BuildingNumberToId(cell), kAvailable});
  if (!facts.HasBuildingSet())
    return;
  for (const auto& row : m_layout.cells)
    for (const auto cell : row)
    {
      if (cell <= 0)
        continue;
      const CKelmoraID building = BuildingNumberToId(cell);
      const CKelmoraID* required = facts.GetRequired(building);
      if (facts.IsBuilt(building))
        SetCellStatus(cell, kBuilt);
      else if (required != nullptr && required->IsValid() && !facts.IsBuilt(*required))
        SetCellStatus(cell, kRequirementMissing);
      else if (HoldsBuiltAlternative(building, facts))
        MarkSubtree(cell, kExcluded);
    }
}

bool CBranchStatuses::HoldsBuiltAlternative(const CKelmoraID& building, const IBuildingFacts& facts) const
{
  for (const auto& row : m_layout.cells)
    for (const auto cell : row)
    {
      if (cell <= 0)
        continue;
      const CKelmoraID other = BuildingNumberToId(cell);
      if (other != building && facts.IsBuilt(other) && facts.AreExclusive(building, other))
        return true;
    }
  return false;
}

void CBranchStatuses::MarkSubtree(int number, int status)
{
  if (number <= 0)
    return;
  for (int i = 0; i < kBranchStatusesSize; ++i)
    for (int j = 0; j < kBranchStatusesSize; ++j)
    {
      if (m_layout.cells[i][j] != number)
        continue;
      for (int k = i; k < kBranchStatusesSize; ++k)
      {
        SetCellStatus(m_layout.cells[k][j], status);
        if (k > i && j % 2 == 0)
          SetCellStatus(m_layout.cells[k][j + 1], status);
      }
    }
}

void CBranchStatuses::PreviewExclusion(int number)
{
  if (number <= 0 || GetStatus(number) != kAvailable)
    return;
  int rowOf = -1;
  for (int i = 0; i < kBranchStatusesSize; ++i)
    for (const auto cell : m_layout.cells[i])
      if (cell == number)
        rowOf = i;
  if (rowOf < 0)
    return;
  for (const auto cell : m_layout.cells[rowOf])
    if (cell > 0 && cell != number && GetStatus(cell) == kAvailable)
      MarkSubtree(cell, kExcluded);
}

int CBranchStatuses::FindTreeRoot(int number) const
{
  if (number <= 0)
    return 0;
  for (const auto& row : m_layout.cells)
    for (int j = 0; j < kBranchStatusesSize; ++j)
    {
      if (row[j] != number)
        continue;
      for (int c = j; c >= 0; --c)
        if (m_layout.cells[0][c] > 0)
          return m_layout.cells[0][c];
      return 0;
    }
  return 0;
}

void CBranchStatuses::Select(int number)
{
  m_selected = number;
  m_selectedStatus = kAvailable;
  m_canBuild = false;
  if (const Entry* entry = FindEntry(number))
  {
    m_selectedStatus = entry->status;
    m_canBuild = entry->status == kAvailable;
  }
}

void CBranchStatuses::Choose(const IBuildingFacts& facts, int number)
{
  Compute(facts);
  PreviewExclusion(FindTreeRoot(number));
  PreviewExclusion(number);
  Select(number);
}

void CBranchStatuses::Reset(const IBuildingFacts& facts)
{
  Compute(facts);
  PreviewExclusion(m_first);
  Select(m_first);
}

int CBranchStatuses::GetStatus(int number) const
{
  const Entry* entry = FindEntry(number);
  return entry != nullptr ? entry->status : -1;
}

CBranchStatuses::Entry* CBranchStatuses::FindEntry(int number)
{
  return const_cast<Entry*>(static_cast<const CBranchStatuses*>(this)->FindEntry(number));
}

const CBranchStatuses::Entry* CBranchStatuses::FindEntry(int number) const
{
  if (number <= 0)
    return nullptr;
  const CKelmoraID building = BuildingNumberToId(number);
  for (const Entry& entry : m_entries)
    if (entry.building == building)
      return &entry;
  return nullptr;
}

void CBranchStatuses::SetCellStatus(int number, int status)
{
  Entry* entry = FindEntry(number);
  if (entry != nullptr && entry->status != kExcluded)
    entry->status = status;
}
