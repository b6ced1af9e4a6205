#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_hash_map.h"
#include "Scenario/IKelScenarioObserver.h"

class CKelBag;
class CKelInventory;
class CKelStack;
class CFortification;

// The bags of the scenario, in a hash table (203 buckets to start) iterated
// bucket by bucket.
class CKelBagList : public IKelScenarioObserver
{
public:
  using Ids = ky_hash_map<CKelmoraID, bool>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SBagL.dbf";
  static constexpr const char* kClassName = ".?AVCKelBagList@@";
  // The identifier type of the bag list ("BT").
  static constexpr int kIdType = 39;

  explicit CKelBagList(const CKelmoraID* id);
  CKelBagList(const CKelBagList&) = delete;
  CKelBagList& operator=(const CKelBagList&) = delete;
  ~CKelBagList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("BAGS") and one BAG_ID record per bag in "SBagL.dbf", in the
  // table's order; reading replaces the list and refuses an identifier that
  // is no bag's or comes twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False unless the identifier is a bag of the object map not yet listed.
  bool Add(const IKelmoraObjectMap* objectMap, CScenarioVisitor* visitor, const CKelmoraID& bag);
  // False unless the identifier is an object of the map and listed.
  bool Remove(const IKelmoraObjectMap* objectMap, CScenarioVisitor* visitor, const CKelmoraID& bag);
  // One above the largest listed serial, of the list's scenario.
  CKelmoraID MakeNewBagId() const;

  const_iterator Begin() const { return m_bags.begin(); }
  const_iterator End() const { return m_bags.end(); }
  const_iterator Find(const CKelmoraID& bag) const { return m_bags.Find(bag); }
  int GetCount() const { return static_cast<int>(m_bags.Size()); }

private:
  CKelmoraID m_id;
  Ids m_bags{203, 0.75};
};

// The bag list of the scenario (the root's BAGS), or null.
CKelBagList* GetBagList(const IKelmoraObjectMap* objectMap);

// The inventory of an owner by its identifier's type: a stack's, a
// fortification's or a bag's; null for any other identifier.
CKelInventory* GetInventoryOf(const CKelmoraID& owner, const IKelmoraObjectMap* objectMap);

// The holder of the item: the first listed stack, then fortification, then
// bag, whose inventory holds it. Sets the
// matching output (the others null) and answers the holder, or null.
IKelScenarioObject* FindItemHolder(const IKelmoraObjectMap* objectMap, const CKelmoraID& item,
                                   CKelStack** stack, CFortification** fortification, CKelBag** bag);
