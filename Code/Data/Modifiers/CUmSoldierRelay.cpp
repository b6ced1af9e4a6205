/*
 * Passes each soldier question one step down the modifier chain. AskBelow queries the neighbour
 * below for the soldier interface; a link that does not offer it hands the query further down, so
 * modifiers of another kind are stepped over. When a soldier modifier answers, its own overrides
 * run, and a value therefore climbs from the unit type at the bottom through each such link. With
 * nothing to ask, the second argument is the answer. Derived modifiers call these versions to get
 * the value they then change.
 */
#include "Data/Modifiers/CUmSoldierRelay.h"

#include "Data/Units/UnitCasts.h"

const char* CUmSoldierRelay::GetName() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetName(); }, "");
}

const char* CUmSoldierRelay::GetDescription() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetDescription(); }, "");
}

const CKelmoraID* CUmSoldierRelay::GetRaceId() const
{
  // The cast gives the fallback its pointer type: AskBelow deduces its result type from this
  // argument, and a bare nullptr would deduce a type the real answer cannot convert to.
  return AskBelow([](IUsSoldier* s) { return s->GetRaceId(); }, static_cast<const CKelmoraID*>(nullptr));
}

const LUnitBranch* CUmSoldierRelay::GetBranch() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetBranch(); }, static_cast<const LUnitBranch*>(nullptr));
}

bool CUmSoldierRelay::IsSizeSmall() const
{
  // A modifier with no soldier below it counts as small, so size questions have an answer even
  // outside a chain.
  return AskBelow([](IUsSoldier* s) { return s->IsSizeSmall(); }, true);
}

bool CUmSoldierRelay::IsMale() const
{
  return AskBelow([](IUsSoldier* s) { return s->IsMale(); }, true);
}

int CUmSoldierRelay::GetLevel() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetLevel(); }, 0);
}

int CUmSoldierRelay::GetHitPoints() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetHitPoints(); }, 0);
}

CPercent CUmSoldierRelay::GetArmor() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetArmor(); }, CPercent());
}

const CPercent* CUmSoldierRelay::GetRegeneration() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetRegeneration(); }, static_cast<const CPercent*>(nullptr));
}

int CUmSoldierRelay::GetXpNext() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetXpNext(); }, 0);
}

int CUmSoldierRelay::GetXpKilled() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetXpKilled(); }, 0);
}

const LImmuneCat* CUmSoldierRelay::GetImmunity(const LAttackSource* source) const
{
  // The source is passed on unchecked, so a null source reaches the unit below as null.
  return AskBelow([source](IUsSoldier* s) { return s->GetImmunity(source); },
                  static_cast<const LImmuneCat*>(nullptr));
}

IAttack* CUmSoldierRelay::GetAttack() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetAttack(); }, static_cast<IAttack*>(nullptr));
}

const CCurrency* CUmSoldierRelay::GetEnrollCost() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetEnrollCost(); }, static_cast<const CCurrency*>(nullptr));
}

const CCurrency* CUmSoldierRelay::GetReviveCost() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetReviveCost(); }, static_cast<const CCurrency*>(nullptr));
}

const CCurrency* CUmSoldierRelay::GetHealCost() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetHealCost(); }, static_cast<const CCurrency*>(nullptr));
}

const CCurrency* CUmSoldierRelay::GetTrainingCost() const
{
  return AskBelow([](IUsSoldier* s) { return s->GetTrainingCost(); }, static_cast<const CCurrency*>(nullptr));
}

bool CUmSoldierRelay::CanApplyToUnit(IUsUnit* unit) const
{
  return CastToSoldier(unit) != nullptr;
}

bool CUmSoldierRelay::CanApplyToCategory(const LUnitCategory*) const
{
  // The category is not looked at, so even null is accepted; the choice is left to CanApplyToUnit.
  return true;
}
