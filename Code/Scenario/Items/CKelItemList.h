#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelScenarioObserver.h"

#include <set>

// The items of the scenario, in identifier order.
class CKelItemList : public IKelScenarioObserver
{
public:
  using Ids = std::set<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SItemL.dbf";
  static constexpr const char* kClassName = ".?AVCKelItemList@@";
  // The identifier type of the item list ("IT").
  static constexpr int kIdType = 37;

  explicit CKelItemList(const CKelmoraID* id);
  CKelItemList(const CKelItemList&) = delete;
  CKelItemList& operator=(const CKelItemList&) = delete;
  ~CKelItemList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("ITEMS") and one ITEM_ID record per item in "SItemL.dbf";
  // reading adds to the list and refuses an item listed twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False unless the identifier is an item of the object map not yet listed.
  bool Add(const IKelmoraObjectMap* objectMap, CScenarioVisitor* visitor, const CKelmoraID& item);
  bool Remove(CScenarioVisitor* visitor, const CKelmoraID& item);
  // One above the largest listed serial, of the list's scenario; the invalid
  // identifier past 0xFFFF.
  CKelmoraID MakeNewId() const;

  const_iterator Begin() const { return m_items.begin(); }
  const_iterator End() const { return m_items.end(); }
  const_iterator Find(const CKelmoraID& item) const { return m_items.find(item); }
  int GetCount() const { return static_cast<int>(m_items.size()); }

private:
  CKelmoraID m_id;
  Ids m_items;
};

// The item list of the scenario (the root's ITEMS), or null.
CKelItemList* GetItemList(const IKelmoraObjectMap* objectMap);
