#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/IKelScenarioObject.h"

class IKelmoraStream;

// An item of the scenario: an identifier tied to an item type of the game
// data. An item without a type is not created yet and cannot be written.
class CKelItem : public IKelScenarioObject
{
public:
  static constexpr const char* kStreamName = "SItem.dbf";
  static constexpr const char* kClassName = ".?AVCKelItem@@";
  // The identifier type of items ("IM").
  static constexpr int kIdType = 38;

  explicit CKelItem(const CKelmoraID* id);
  CKelItem(const CKelItem&) = delete;
  CKelItem& operator=(const CKelItem&) = delete;
  ~CKelItem() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // ITEM_ID and ITEM_TYPE in "SItem.dbf"; the type must be a loaded item type.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  // The item type, or null while the item has none.
  const CKelmoraID* GetItemType() const { return m_type.Get(); }
  // False when the item has a type already or the identifier is no item type.
  bool SetType(const IKelmoraObjectMap* objectMap, const CKelmoraID& type);
  // Takes the source's type; false for a null source or when either item has none.
  bool CopyType(const CKelItem* source);

  // True when the identifier is an item type of the loaded game data.
  static bool IsItemType(const CKelmoraID& type);

private:
  bool StreamFields(IKelmoraStream* stream);

  CKelmoraID m_id;
  OwnerPtr<CKelmoraID> m_type;
};
