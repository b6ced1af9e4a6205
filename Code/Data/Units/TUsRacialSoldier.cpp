/*
 * Builds a soldier of a race and checks its upgrade line in two stages. The constructor tests what
 * the row alone can show: race, branch, level and which of the previous, upgrade and hiring ids
 * are set. Link then looks those ids up in the registry and compares the previous type and the
 * hiring building with this soldier.
 */
#include "Data/Units/TUsRacialSoldier.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/Extensions.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/UnitChecks.h"
#include "Data/Units/UnitRow.h"
#include "Data/World/TBuildingUnitUpgType.h"

TUsRacialSoldier::TUsRacialSoldier(const UnitRow& row) : TUsUnitImpl(row), TUsSoldierImpl(row)
{
  ReadIntField(m_xpNext, row.table, "XP_NEXT");
  ReadOptionalIdField(m_prevId, row.table, "PREV_ID");
  ReadOptionalIdField(m_upgradeBuildingId, row.table, "UPGRADE_B");
  ReadOptionalIdField(m_enrollBuildingId, row.table, "ENROLL_B");

  const CKelmoraID& id = *GetId();
  const LUnitBranch& branch = *GetBranch();
  CheckUnitRace(*this, id, true);
  // L_NOBLE and L_HERO are the branches of the noble and the leaders; every other branch passes.
  CheckUnitBranch(*this, id, !(branch == LUnitBranch::L_NOBLE) && !(branch == LUnitBranch::L_HERO));
  CheckUnitLevel(*this, id, 1, 4);
  // Runs last because it relies on the optional ids read above and on a level already known to be
  // 1 to 4.
  CheckUpgradeLine();
}

// Level 1 is hired (a sideshow soldier only in its own building); higher
// levels are reached by upgrade only.
void TUsRacialSoldier::CheckUpgradeLine() const
{
  const CKelmoraID& id = *GetId();
  // A level 1 row must have no previous id; a level 3 row must have a previous id and an upgrade
  // building but no hiring building.
  const bool first = GetLevel() == 1;
  CheckUnitPrevious(*this, m_prevId.Get(), id);
  if (!first && !m_upgradeBuildingId)
  {
    ThrowUnitError("DB Unit: Error invalid upgrade building for unit '%s', table '%s'", id);
  }
  if (!first && m_enrollBuildingId)
  {
    ThrowUnitError("DB Unit: Error invalid hiring building for unit '%s', table '%s'", id);
  }
  // Level 1 soldiers of other branches may name a hiring building or leave it empty.
  if (first && *GetBranch() == LUnitBranch::L_SIDESHOW && !m_enrollBuildingId)
  {
    ThrowUnitError("DB Unit: Error missing hiring building for sideshow unit '%s', table '%s'", id);
  }
}

IUsUnitExtension* TUsRacialSoldier::GetExtension(UsInterface key)
{
  return AnswerExtension<IUsGlobal, IUsSoldier, IUsRacialSoldier>(this, key);
}

void TUsRacialSoldier::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
  LinkEnrollBuilding(registry);
  // Level 1 may leave this id empty, so it is tested before it is dereferenced.
  if (m_upgradeBuildingId)
  {
    LinkUnitTo(*GetId(), *m_upgradeBuildingId, registry.GetBuildings());
  }
  LinkPrevious(registry);
}

// The hiring building must be a unit building of this soldier's branch.
void TUsRacialSoldier::LinkEnrollBuilding(const CGlobalData& registry) const
{
  const TGlobalTable* buildings = registry.GetBuildings();
  // A buildings table that is not loaded skips the check, just as an empty id does.
  if (!m_enrollBuildingId || buildings == nullptr)
  {
    return;
  }
  auto* building = FindRecord<const TBuildingUnitUpgType>(buildings, *m_enrollBuildingId);
  if (building == nullptr || !(building->GetBranch() == *GetBranch()))
  {
    ThrowLinkError(*GetId(), *m_enrollBuildingId, kUnitTableFile);
  }
}

// The previous type is a racial soldier of the same branch, one level below.
void TUsRacialSoldier::LinkPrevious(const CGlobalData& registry) const
{
  // Empty only at level 1, as CheckUnitPrevious has made sure.
  if (!m_prevId)
  {
    return;
  }
  auto* previous = FindRecord<const TUsRacialSoldier>(registry.GetUnitTypes(), *m_prevId);
  // A level 3 soldier must grow from level 2 of its own branch. The null test stands first so that
  // the others may dereference.
  if (previous == nullptr || !(*previous->GetBranch() == *GetBranch()) ||
      previous->GetLevel() != GetLevel() - 1)
  {
    ThrowLinkError(*GetId(), *m_prevId, kUnitTableFile);
  }
}
