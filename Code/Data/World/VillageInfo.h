#pragma once

#include <cstdint>

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Data/Modifiers/CPercent.h"

class CDBTable;
class CGlobalData;
class IDBenvironment;

// What a city gives and costs at each of its five sizes: the set of one race,
// or the default set of cities that nobody owns.
class VillageInfo
{
public:
  static constexpr int kSizes = 5;

  // Reads the rows of the race (null: the default set "G000RR9999").
  VillageInfo(const CKelmoraID* raceId, const char* folder, IDBenvironment* environment,
              const CGlobalData& registry);
  VillageInfo(const VillageInfo&) = delete;
  VillageInfo& operator=(const VillageInfo&) = delete;
  ~VillageInfo();

  const CKelmoraID* GetRaceId() const { return m_raceId.Get(); }
  int32_t GetScout(int size) const;
  CPercent GetRegeneration(int size) const;
  CKelmoraID GetProtection(int size) const;
  CPercent GetResourcePercent(int size) const;
  CCurrency GetGrowthCost(int size) const;

  // The protection modifier of every size must exist.
  void Link(const CGlobalData& registry) const;

private:
  struct Entry
  {
    int32_t scout = 0;
    CPercent regeneration;
    CKelmoraID protection;
    CPercent resource;
    CCurrency growth;
  };
  const Entry* Find(int size) const;
  // Reads the current row into the place of its size.
  void ReadSize(CDBTable& table);

  OwnerPtr<CKelmoraID> m_raceId;
  SmartPtr<Entry> m_sizes[kSizes];
};
