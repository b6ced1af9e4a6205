#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class IKelmoraObjectMap;

// The items of an inventory grouped by item type, groups in order of first
// appearance, each with its items in inventory order. Up to two items (a
// leader's equipment) are excluded and never counted.
class CItemCount
{
public:
  struct Group
  {
    CKelmoraID type;
    std::vector<CKelmoraID> items;
  };

  CItemCount(const std::vector<CKelmoraID>& items, const IKelmoraObjectMap* map, const CKelmoraID* excluded1,
             const CKelmoraID* excluded2);
  virtual ~CItemCount();

  // Appends the item to its type's group (a new group when none); an
  // excluded item, or one of no known type, is ignored.
  void Add(const CKelmoraID& itemId);
  // Replaces the excluded items and takes them out of every group; groups
  // left empty go.
  void SetExcluded(const CKelmoraID* excluded1, const CKelmoraID* excluded2);
  int GetTypeCount(const CKelmoraID& typeId) const;
  // Null outside 0..size-1.
  const CKelmoraID* GetGroupType(int group) const;
  // The last item counted into the group; null when none or outside.
  const CKelmoraID* GetGroupItem(int group) const;
  int GetSize() const { return static_cast<int>(m_groups.size()); }
  // Takes the last item out of the group; the group stays, maybe empty.
  void TakeLast(int group);
  void EraseGroup(int group);
  // Where an item of that type is shown: wands and scrolls after the last
  // group, others at their type's group or after the last.
  int FindInsertPosition(const CKelmoraID& typeId) const;

protected:
  const Group* GroupAt(int group) const;
  const IKelmoraObjectMap* GetObjectMap() const { return m_map; }

private:
  bool IsExcluded(const CKelmoraID& itemId) const;
  int FindGroup(const CKelmoraID& typeId) const;

  std::vector<Group> m_groups;
  const IKelmoraObjectMap* m_map;
  CKelmoraID m_excluded1;
  CKelmoraID m_excluded2;
};
