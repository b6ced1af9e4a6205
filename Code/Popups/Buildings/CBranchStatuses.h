#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Buildings/BranchLayouts.h"

#include <deque>

class IBuildingFacts;

// The state of each building of one branch: built, available, missing its
// required building, or shut out by an alternative, with the building that
// is selected. A building that is excluded stays so for the rest of one
// computation.
class CBranchStatuses
{
public:
  enum Status
  {
    kAvailable = 0,
    kBuilt = 1,
    kRequirementMissing = 8,
    kExcluded = 16
  };

  // The first building is the layout's cell [0][0], as given.
  explicit CBranchStatuses(const BranchLayout& layout);

  const BranchLayout& GetLayout() const { return m_layout; }
  int GetFirstNumber() const { return m_first; }
  // Empties every cell of the number in this copy of the layout: it shows
  // nothing and gets no status.
  void ClearCell(int number);

  // Every cell available, then the first rule that holds per cell in
  // reading order: built; required building missing; an alternative of a
  // built building of the branch (its subtree excluded).
  void Compute(const IBuildingFacts& facts);
  // The cells of the building and of its subtree take the status.
  void MarkSubtree(int number, int status);
  // When the building is available, excludes the other available buildings
  // of its row with their subtrees (the last row holding it).
  void PreviewExclusion(int number);
  // The first non-empty cell of row 0 from the building's column leftwards;
  // 0 when none.
  int FindTreeRoot(int number) const;
  void Select(int number);
  // A click on a building: statuses computed anew, the exclusions of its
  // tree's root and of itself previewed, then it is selected.
  void Choose(const IBuildingFacts& facts, int number);
  // Back to the first building, as when the branch opens or the player's
  // buildings change.
  void Reset(const IBuildingFacts& facts);

  // -1 when the building has no status.
  int GetStatus(int number) const;
  int GetSelected() const { return m_selected; }
  int GetSelectedStatus() const { return m_selectedStatus; }
  bool CanBuildSelected() const { return m_canBuild; }

private:
  struct Entry
  {
    CKelmoraID building;
    int status;
  };
  Entry* FindEntry(int number);
  const Entry* FindEntry(int number) const;
  void SetCellStatus(int number, int status);
  bool HoldsBuiltAlternative(const CKelmoraID& building, const IBuildingFacts& facts) const;

  BranchLayout m_layout;
  std::deque<Entry> m_entries;
  int m_first = 0;
  int m_selected = -1;
  int m_selectedStatus = 0;
  bool m_canBuild = false;
};
