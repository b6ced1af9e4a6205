/*
 * Holds the effects that several noble actions share: changing a player's gold, poisoning a group,
 * finding a noble's owner and teaching a spell. The functions that change the map do so through
 * the Apply calls and put an identifier into the changed set only after its change succeeded.
 */
#include "Server/Actions/Nobles/NobleEffects.h"

#include "Base/CCurrency.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Server/Rules/Owners.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int kMaxGold = 9999;
}

// The object may be anything with an owner, such as a stack or a city. Without an owning player
// there is no gold to change, which counts as success.
bool ChangePlayerGold(IKelmoraObjectMap* map, const CKelmoraID& object, int delta, ChangedIds* changed)
{
  const CKelmoraID* ownerId = GetObjectOwner(map, &object);
  const CKelPlayer* owner = ownerId != nullptr ? FindObjectAs<CKelPlayer>(map, ownerId) : nullptr;
  if (owner == nullptr)
  {
    return true;
  }
  const CKelmoraID player = *ownerId;
  CCurrency bank = owner->GetBank();
  // The sum is held between 0 and kMaxGold: 9900 plus 300 gives 9999, and 50 minus 80 gives 0.
  bank.Set(0, std::clamp(bank.Get(0) + delta, 0, kMaxGold));
  if (!ApplyChangePlayerBank(player, bank, map, 1))
  {
    return false;
  }
  changed->Insert(player);
  return true;
}

// Dead units and guardians are passed over, and a missing group is no failure: the result is true
// in each case.
bool PoisonGroup(IKelmoraObjectMap* map, const CKelmoraID& groupOwner, const CPercent& percent,
                 ChangedIds* changed)
{
  const CKelUnitGroup* group = GetUnitGroup(map, groupOwner);
  std::vector<CKelmoraID> units;
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    if (const CKelmoraID* unit = group->GetUnitId(i))
    {
      units.push_back(*unit);
    }
  }
  for (const CKelmoraID& id : units)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &id);
    if (unit == nullptr || !unit->IsAlive() || CastToGuardian(unit->GetUnitType()) != nullptr)
    {
      continue;
    }
    // One hit point is always left: 100 percent of 10 would be 10, but the loss is 9. A unit with
    // 1 hit point loses nothing.
    const int loss = std::min(percent.Of(unit->GetHp()), unit->GetHp() - 1);
    if (loss > 0 && ApplyChangeUnitHP(id, -loss, map, 1))
    {
      changed->Insert(id);
    }
  }
  return true;
}

// An object without an owner gives a default identifier, not an error.
CKelmoraID NobleOwner(const IKelmoraObjectMap* map, const CKelmoraID& noble)
{
  const CKelmoraID* owner = GetObjectOwner(map, &noble);
  return owner != nullptr ? *owner : CKelmoraID();
}

bool LearnSpell(IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& spell,
                ChangedIds* changed)
{
  const CKelPlayer* learner = FindObjectAs<CKelPlayer>(map, &player);
  if (learner == nullptr)
  {
    return false;
  }
  // A player with no research turn keeps a default one, since the call below needs a turn along
  // with the spell.
  const CTurnNumber researchTurn =
      learner->GetResearchTurn() != nullptr ? *learner->GetResearchTurn() : CTurnNumber();
  if (!ApplyPlayerAddKnownSpell(player, spell, researchTurn, map, 1))
  {
    return false;
  }
  // The known spells are an object of their own, so they are reported beside the player.
  if (learner->GetKnownSpellsId() != nullptr)
  {
    changed->Insert(*learner->GetKnownSpellsId());
  }
  changed->Insert(player);
  return true;
}
