/*
 * Answers what sets a capital apart from other cities: a fixed footprint of 5 x 5 cells, and
 * regeneration, protection and income looked up from the owner's race on each call. When no race
 * is found, the results are default values or an empty list.
 */
#include "Scenario/Cities/CCapital.h"

#include "Base/CCurrency.h"
#include "Data/Races/TRaceType.h"

CCapital::CCapital(const CKelmoraID* id) : CFortification(id) {}

CCapital::~CCapital() = default;

const MapSize* CCapital::GetSize() const
{
  static const MapSize footprint{5, 5};
  return &footprint;
}

void CCapital::GetRegeneration(CPercent* percent, const IKelmoraObjectMap* map) const
{
  const TRaceType* race = GetOwnerRace(map);
  *percent = race != nullptr ? race->GetRegeneration() : CPercent();
}

void CCapital::GetProtection(const IKelmoraObjectMap* map, Ids* modifiers) const
{
  // Cleared before the lookup, so that modifiers from an earlier call do not remain when the race
  // is missing or has no protection.
  modifiers->clear();
  const TRaceType* race = GetOwnerRace(map);
  if (race != nullptr && race->GetProtection() != nullptr)
  {
    modifiers->push_back(*race->GetProtection());
  }
}

void CCapital::GetIncome(CCurrency* income, const IKelmoraObjectMap* map) const
{
  const TRaceType* race = GetOwnerRace(map);
  *income = race != nullptr && race->GetIncome() != nullptr ? *race->GetIncome() : CCurrency();
}
