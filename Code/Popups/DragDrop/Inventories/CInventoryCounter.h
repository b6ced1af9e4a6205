#pragma once

#include "Popups/DragDrop/Inventories/CItemCount.h"

#include <memory>

// The counts of a folded inventory list with the one item a drag took out
// of them, which a cancelled drag puts back.
class CInventoryCounter : public CItemCount
{
public:
  CInventoryCounter(const std::vector<CKelmoraID>& items, const IKelmoraObjectMap* map,
                    const CKelmoraID* excluded1, const CKelmoraID* excluded2);
  ~CInventoryCounter() override;

  // Counts the taken item again; then none is taken.
  void PutBack();
  // The last counted item of the group leaves the counts and becomes the
  // taken one; null (nothing taken) outside the groups or for an empty one.
  const CKelmoraID* Take(int group);
  const CKelmoraID* GetTaken() const { return m_taken.get(); }
  // The count of an item type's, or of an item's type; 0 for other ids.
  int CountOf(const CKelmoraID& id) const;
  // The line of an item: a wand or scroll line only when it is that very
  // item, another line by its type; the number of lines when none.
  int LineOfItem(const CKelmoraID& itemId) const;
  // The line of a type; wands and scrolls, and absent types, the number of
  // lines plus one.
  int LineOfType(const CKelmoraID& typeId) const;
  // New excluded items; nothing stays taken.
  void Recount(const CKelmoraID* equipped1, const CKelmoraID* equipped2);

private:
  std::unique_ptr<CKelmoraID> m_taken;
};
