#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class CScenarioVisitor;
class IKelmoraObjectMap;
class IKelmoraStreamEnv;

// The items that a stack, a fortification or a bag holds, in the order they
// came, each once. It has no identifier of its own: it streams under its
// owner's.
class CKelInventory
{
public:
  static constexpr const char* kStreamName = "SInventr.dbf";
  // More items than a scenario can name is damage.
  static constexpr int kMaxItems = 0xFFFF;

  CKelInventory();
  CKelInventory(const CKelInventory&) = delete;
  CKelInventory& operator=(const CKelInventory&) = delete;
  virtual ~CKelInventory();

  virtual bool Check(const CKelmoraID& owner, const IKelmoraObjectMap* objectMap) const;
  // Destroys every item, first first, each through the change visitor;
  // stops at the first refusal, leaving the items not yet destroyed.
  virtual bool DestroyAllItems(const CKelmoraID& owner, IKelmoraObjectMap* objectMap);
  // The count ("INVENTORY_CONTENT" under the owner) and one ITEM_ID record
  // per item in "SInventr.dbf" under the key INV_ID; reading replaces the
  // items and refuses a count out of range before reserving room, and an
  // item held twice.
  virtual bool Stream(IKelmoraStreamEnv* env, const CKelmoraID& owner);
  virtual int GetItemCount() const;
  // The item at the index, null outside 0..count-1.
  virtual const CKelmoraID* GetItemAt(int index) const;
  // The index of the item, -1 when absent.
  virtual int FindItem(const CKelmoraID& item) const;
  // Appends an item of the object map not held yet; false otherwise.
  virtual bool AddItem(CScenarioVisitor* visitor, const CKelmoraID& item, const IKelmoraObjectMap* objectMap);
  // Whether RemoveItem would take the item out: it is held and nothing
  // keeps it.
  virtual bool CanRemoveItem(const CKelmoraID& item) const;
  // Takes the item out, the others keeping their order; false when
  // CanRemoveItem refuses.
  virtual bool RemoveItem(CScenarioVisitor* visitor, const CKelmoraID& item,
                          const IKelmoraObjectMap* objectMap);

private:
  bool ReadItems(IKelmoraStreamEnv* env, const CKelmoraID& owner, int count);

  std::vector<CKelmoraID> m_items;
};
