#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Data/Items/IItem.h"

class CDBTable;

// The part every item type shares: id, texts, value and image.
class CItemBase : public IItem
{
public:
  CItemBase(CDBTable& row, const CGlobalData& registry);
  CItemBase(const CItemBase&) = delete;
  CItemBase& operator=(const CItemBase&) = delete;
  ~CItemBase() override;

  const CKelmoraID* GetId() const override;
  const char* GetName() const override;
  const char* GetDescription() const override;
  const char* GetImageId() const override;
  const CCurrency* GetValue() const override;
  // No extension unless a class offers one.
  IItemExtension* GetExtension(ItemInterface key) override;
  void Link(const CGlobalData& registry) override;

private:
  struct Record;
  OwnerPtr<Record> m_record;
};
