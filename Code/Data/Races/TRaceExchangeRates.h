#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"

#include <cstddef>
#include <cstdint>
#include <map>

class CGlobalData;
class IDBenvironment;

// What a race pays and gets when it exchanges each of the four kinds of mana
// ("Gconver.dbf"). Gold has no rate.
class TRaceExchangeRates
{
public:
  // Resource types in the order of their identifiers.
  struct ByIdLess
  {
    bool operator()(const LResourceType& a, const LResourceType& b) const { return a.GetId() < b.GetId(); }
  };
  using Rates = std::map<LResourceType, int32_t, ByIdLess>;

  static constexpr std::size_t kManaKinds = 4;

  // Reads the rows of the race; every mana kind exactly once.
  TRaceExchangeRates(const CKelmoraID& raceId, const char* folder, IDBenvironment* environment,
                     const CGlobalData& registry);

  const CKelmoraID& GetRaceId() const { return m_raceId; }
  const Rates& GetRatiosTo() const { return m_to; }
  const Rates& GetRatiosFrom() const { return m_from; }
  // The ratio of that resource, or null when it has none (gold).
  const int32_t* FindRatioTo(const LResourceType& resource) const;
  const int32_t* FindRatioFrom(const LResourceType& resource) const;

private:
  CKelmoraID m_raceId;
  Rates m_to;
  Rates m_from;
};
