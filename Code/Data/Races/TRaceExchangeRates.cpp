/*
 * Reads a race's exchange rows into two maps, one for each direction, keyed by resource. Each row
 * fills both maps, so they hold the same resources and a check on one covers the other. After the
 * last row a count confirms that no mana kind is missing.
 */
#include "Data/Races/TRaceExchangeRates.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/CEnumConstantTable.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/OwnerRows.h"

namespace
{
const char kExchangeRatesTable[] = "Gconver.dbf";

// A ratio above zero.
int32_t ReadRatio(CDBTable& row, const char* field)
{
  int32_t value = 0;
  ReadIntField(value, row, field);
  // The field is read without bounds, so zero and negative values are refused here.
  if (value <= 0)
  {
    ThrowDbInvalidInt(value, field, row);
  }
  return value;
}

const int32_t* FindRate(const TRaceExchangeRates::Rates& rates, const LResourceType& resource)
{
  const auto it = rates.find(resource);
  return it != rates.end() ? &it->second : nullptr;
}
}

TRaceExchangeRates::TRaceExchangeRates(const CKelmoraID& raceId, const char* folder,
                                       IDBenvironment* environment, const CGlobalData& registry)
    : m_raceId(raceId)
{
  CDBTable rows = OpenOwnerRows(environment, folder, kExchangeRatesTable, "RACE_ID", raceId);
  auto readRow = [&](CDBTable& row, TRaceExchangeRates& rates, int)
  {
    LResourceType resource;
    ReadEnumField(resource, row, "RESOURCE", registry.GetResourceTypes());
    // Besides having no rate, gold would upset the final count by standing in for a missing mana
    // kind.
    if (resource == LResourceType::L_GOLD)
    {
      ThrowDbInvalidInt(resource.GetId(), "RESOURCE", row);
    }
    if (rates.m_to.count(resource) != 0)
    {
      ThrowDbDuplicateRecord(row, rates.m_raceId);
    }
    rates.m_to[resource] = ReadRatio(row, "RATIO_TO");
    rates.m_from[resource] = ReadRatio(row, "RATIO_FROM");
  };
  ForEachRow(rows, readRow, *this, 0);
  // Gold and repeats have already been refused, so the size counts distinct mana kinds: a race
  // with three rows stops here, one with four passes.
  if (m_to.size() != kManaKinds)
  {
    ThrowDbMissing(kExchangeRatesTable, IdString(raceId).c_str());
  }
}

const int32_t* TRaceExchangeRates::FindRatioTo(const LResourceType& resource) const
{
  return FindRate(m_to, resource);
}

const int32_t* TRaceExchangeRates::FindRatioFrom(const LResourceType& resource) const
{
  return FindRate(m_from, resource);
}
