/*
 * Holds the rules that the unit types share; each check throws with the unit's id when its rule is
 * broken and otherwise returns without effect. The race, branch, level and previous checks run in
 * constructors on values already read, while LinkUnitTo and CheckUnitLeadership are called from
 * the link step.
 */
#include "Data/Units/UnitChecks.h"

#include "Base/CKelmoraID.h"
#include "Base/Database/CDBTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitRow.h"

void ThrowUnitError(const char* format, const CKelmoraID& unit)
{
  ThrowDbFormatted(format, IdString(unit).c_str(), kUnitTableFile);
}

void LinkUnitTo(const CKelmoraID& unit, const CKelmoraID& target, const TGlobalTable* table)
{
  if (table != nullptr && table->FindObject(target) == nullptr)
  {
    ThrowLinkError(unit, target, kUnitTableFile);
  }
}

void CheckUnitRace(const IUsSoldier& soldier, const CKelmoraID& unit, bool required)
{
  // Racial types pass true and neutral types false, so a single call can reach only one of the two
  // errors.
  if (required && soldier.GetRaceId() == nullptr)
  {
    ThrowUnitError("DB Unit: Error missing race for unit '%s', table '%s'", unit);
  }
  if (!required && soldier.GetRaceId() != nullptr)
  {
    ThrowUnitError("DB Unit: Error invalid race for unit '%s', table '%s'", unit);
  }
}

void CheckUnitBranch(const IUsSoldier& soldier, const CKelmoraID& unit, bool allowed)
{
  // The caller decides whether the branch fits; the soldier is passed so that the message can name
  // its branch.
  if (!allowed)
  {
    ThrowDbFormatted("DB Unit: Error invalid branch '%s' for unit '%s', table '%s'",
                     soldier.GetBranch()->GetText(), IdString(unit).c_str(), kUnitTableFile);
  }
}

void CheckUnitLevel(const IUsSoldier& soldier, const CKelmoraID& unit, int32_t lowest, int32_t highest)
{
  const int level = soldier.GetLevel();
  // Both ends are allowed: with 1 and 4, level 4 passes and level 5 throws.
  if (level < lowest || level > highest)
  {
    ThrowDbFormatted("DB Unit: Error invalid level '%d' for unit '%s', table '%s'", level,
                     IdString(unit).c_str(), kUnitTableFile);
  }
}

void CheckUnitPrevious(const IUsSoldier& soldier, const CKelmoraID* previous, const CKelmoraID& unit)
{
  // Any level but 1 counts as higher, 0 included, so the callers check the level range first.
  const bool first = soldier.GetLevel() == 1;
  if (first && previous != nullptr)
  {
    ThrowUnitError("DB Unit: Error invalid previous for unit '%s', table '%s'", unit);
  }
  if (!first && previous == nullptr)
  {
    ThrowUnitError("DB Unit: Error missing previous for unit '%s', table '%s'", unit);
  }
}

void CheckUnitLeadership(const IUsSoldier& soldier, const IUsStackLeader& leader, const CKelmoraID& unit)
{
  // Leadership comes through the virtual getter, so a leaf's override counts.
  if (!soldier.IsSizeSmall() && leader.GetLeadership() < 2)
  {
    ThrowDbFormatted("Leader: Invalid leadership '%d' for unit '%s'", leader.GetLeadership(),
                     IdString(unit).c_str());
  }
}
