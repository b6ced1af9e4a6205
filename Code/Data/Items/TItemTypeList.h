#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Loading/TGlobalTable.h"

class CGlobalData;
class IDBenvironment;
class IItem;

// Every item type of "GItem.dbf", by id. The list owns the items.
class TItemTypeList
{
public:
  using const_iterator = TGlobalTable::const_iterator;

  TItemTypeList(const char* folder, IDBenvironment* environment, const CGlobalData& registry);
  TItemTypeList(const TItemTypeList&) = delete;
  TItemTypeList& operator=(const TItemTypeList&) = delete;
  virtual ~TItemTypeList();

  IItem* Find(const CKelmoraID& id) const;
  // The {id, item} pairs in id order; each record is an IItem.
  const_iterator Begin() const { return m_items.Begin(); }
  const_iterator End() const { return m_items.End(); }
  // IItem::Link of every item in id order.
  void Link(const CGlobalData& registry) const;

private:
  TGlobalTable m_items;
};
