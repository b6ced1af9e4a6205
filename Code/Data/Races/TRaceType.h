#pragma once

#include <cstdint>
#include <vector>

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Loading/IKelRecord.h"

class CCurrency;
class CDBTable;
class CGlobalData;
class CPercent;
class CRaceLeaderNames;
class CRacePlayerDesc;
class IDBenvironment;
class LRaceCategory;
class LUnitBranch;
class TRaceExchangeRates;
class VillageInfo;

// One race ("Grace.dbf"): its capital, its line-up of units and its side
// tables (exchange rates, village values, leader and player names).
class TRaceType : public IKelRecord
{
public:
  static constexpr int kSoldierCount = 5;
  static constexpr int kLeaderCount = 4;

  TRaceType(CDBTable& row, const char* folder, IDBenvironment* environment, const CGlobalData& registry);
  TRaceType(const TRaceType&) = delete;
  TRaceType& operator=(const TRaceType&) = delete;
  ~TRaceType() override;

  const CKelmoraID* GetId() const override;
  // Checks the units, the branches of the soldiers, the village values and
  // the capital's protection against the registry.
  void Link(const CGlobalData& registry) override;

  const LRaceCategory& GetCategory() const;
  const char* GetName() const;
  const CPercent& GetRegeneration() const;
  int32_t GetScout() const;
  const CCurrency* GetIncome() const;
  const CKelmoraID* GetProtection() const;
  CKelmoraID GetGuardian() const;
  CKelmoraID GetNoble() const;
  // The capital counts as the tier above the five village sizes.
  int GetCapitalTier() const { return 6; }

  int GetLeaderCount() const;
  // The n-th leader for n = 1..count, else the invalid id.
  CKelmoraID GetLeader(int n) const;
  // The soldiers in column order.
  const std::vector<CKelmoraID>& GetSoldiers() const;
  // The first soldier, in column order, of that branch in the loaded
  // registry (or the given one); the invalid id when none is or the branch
  // is not bound.
  CKelmoraID FindSoldierByBranch(const LUnitBranch& branch) const;
  CKelmoraID FindSoldierByBranch(const LUnitBranch& branch, const CGlobalData& registry) const;

  const TRaceExchangeRates& GetExchangeRates() const;
  const VillageInfo& GetVillageInfo() const;
  const CRaceLeaderNames& GetLeaderNames() const;
  const CRacePlayerDesc& GetPlayerDesc() const;

private:
  struct Record;
  OwnerPtr<Record> m_record;
};
