#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Loading/IKelRecord.h"

class CDBTable;
class CGlobalData;
class CLordLeaderUpg;
class IDBenvironment;
class LLordCategory;
class TLordBuildingList;
class TLordSpellResearch;

// One lord a player may choose ("GLord.dbf"): its race and category, the
// buildings it may build, the upgrades it offers its leaders and the spells
// it may research.
class TLordType : public IKelRecord
{
public:
  TLordType(CDBTable& row, const char* folder, IDBenvironment* environment, const CGlobalData& registry);
  TLordType(const TLordType&) = delete;
  TLordType& operator=(const TLordType&) = delete;
  ~TLordType() override;

  const CKelmoraID* GetId() const override;
  // Checks the race, the buildings, the leader upgrades and the spells
  // against the registry.
  void Link(const CGlobalData& registry) override;

  const LLordCategory* GetCategory() const;
  const CKelmoraID* GetRace() const;
  const char* GetName() const;
  const char* GetDescription() const;
  const char* GetPicture() const;
  const TLordBuildingList* GetBuildingList() const;
  const CLordLeaderUpg* GetLeaderUpgrades() const;
  const TLordSpellResearch* GetSpellResearch() const;

private:
  struct Record;
  OwnerPtr<Record> m_record;
};
