/*
 * Builds a leader of a race from parts that read the same row, checks its own fields at once and
 * its ties to other records at link. The constructor makes sure that a leader above level 1 has a
 * previous id, and the link step relies on this when it dereferences that id.
 */
#include "Data/Units/TUsRacialLeader.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/Extensions.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/UnitChecks.h"

TUsRacialLeader::TUsRacialLeader(const UnitRow& row)
    : TUsUnitImpl(row), TUsSoldierImpl(row), TUsStackLeaderImpl(row), TUsLeaderImpl(row)
{
  const CKelmoraID& id = *GetId();
  CheckUnitRace(*this, id, true);
  CheckUnitBranch(*this, id, *GetBranch() == LUnitBranch::L_HERO);
  CheckUnitLevel(*this, id, 1, 10);
  CheckUnitPrevious(*this, GetPrevId(), id);
}

IUsUnitExtension* TUsRacialLeader::GetExtension(UsInterface key)
{
  return AnswerExtension<IUsGlobal, IUsSoldier, IUsLeader, IUsStackLeader>(this, key);
}

void TUsRacialLeader::Link(const CGlobalData& registry)
{
  LinkSoldier(registry);
  LinkLeader(registry);
  CheckUnitLeadership(*this, *this, *GetId());
  // A level 1 leader has no previous id, as the constructor checked, so there is nothing to
  // compare.
  if (GetLevel() != 1)
  {
    LinkPrevious(registry);
  }
}

// The previous leader is a racial leader one level below, whose abilities
// this one keeps and whose leadership it does not lose.
void TUsRacialLeader::LinkPrevious(const CGlobalData& registry) const
{
  auto* previous = FindRecord<const TUsRacialLeader>(registry.GetUnitTypes(), *GetPrevId());
  // For a level 4 leader the previous one must be level 3.
  bool valid = previous != nullptr && previous->GetLevel() == GetLevel() - 1;
  if (valid && registry.GetLeaderAbilities() != nullptr)
  {
    for (const EnumEntry& entry : registry.GetLeaderAbilities()->GetEntries())
    {
      const LLeaderAbility ability = registry.GetLeaderAbilities()->FindById(entry.id);
      // One ability that the previous leader has and this one lacks is enough to end the search.
      if (previous->HasLeaderAbility(&ability) && !HasLeaderAbility(&ability))
      {
        valid = false;
        break;
      }
    }
  }
  // A null previous leaves valid false, so the right side dereferences it only when it exists.
  // Equal leadership passes: 3 after 3 is accepted, 2 after 3 throws.
  if (!valid || previous->GetLeadership() > GetLeadership())
  {
    ThrowUnitError("DB Unit: Error invalid previous for unit '%s', table '%s'", *GetId());
  }
}
