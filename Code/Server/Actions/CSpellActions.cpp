/*
 * Carries out spell research, spell casts and casts from wands or scrolls on the server's scenario
 * map. Both kinds of cast run the same course: check the rule, build a result object for the
 * spell, test that the bank can pay, let the result take effect, pay, record the cast, announce it
 * and finish the result. One set of changed ids passes through these steps, so what the effect and
 * the payment touched goes out together with the cast command. Research has no result object: it
 * tests everything first, then adds the spell and lowers the bank.
 */
#include "Server/Actions/CSpellActions.h"

#include "Base/CCurrency.h"
#include "Client/Commands/CCmdCastSpellMsg.h"
#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Data/Items/IItemExSpell.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/SpellResearch.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddKnownSpell.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellCast.h"
#include "Scenario/Visitors/Spells/CVisitorAddWandCast.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Actions/Spells/CreateSpellResult.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/SpellChoices.h"
#include "Server/Rules/WandScrollChecks.h"

namespace
{
// Casts are recorded under the turn after the current one: in turn 4 this gives 5. Without
// scenario info the count starts from a default turn number.
CTurnNumber NextTurn(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  CTurnNumber turn = info != nullptr ? info->GetCurrentTurn() : CTurnNumber();
  turn.Set(turn.Get() + 1);
  return turn;
}
}

// The new bank is worked out from the bank as it stands at the call, so a change the spell itself
// made to it is kept. On false the changed set is left as it was.
bool CSpellActions::PaySpellCost(const CCurrency& cost, const CKelmoraID& player, ChangedIds* changed)
{
  CKelmoraScenarioMap* map = GetLogic()->GetScenarioMap();
  const CKelPlayer* owner = FindPlayer(map, player);
  if (owner == nullptr || !ApplyChangePlayerBank(player, SubtractCurrency(owner->GetBank(), cost), map, 1))
  {
    return false;
  }
  changed->Insert(player);
  return true;
}

bool CSpellActions::TakeEffect(ISpellResult& result, ChangedIds* changed)
{
  // A cast is paid only once it has taken effect; what a result changed
  // before it failed still reaches the clients.
  const bool applied = result.Apply();
  result.GetChangedObjects(changed);
  // On success no refresh is sent here, because Announce sends one for the same set once the payer
  // has been added.
  if (!applied && !changed->IsEmpty())
  {
    GetLogic()->SendRefresh(*changed, 0);
  }
  return applied;
}

bool CSpellActions::SpellResearch(const CKelmoraID& player, const CKelmoraID& spell)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  CCurrency cost;
  const CKelPlayer* owner = FindPlayer(map, player);
  const CScenarioInfo* info = GetScenarioInfo(map);
  // The order matters: the null tests guard the dereferences after them, and cost is filled by
  // GetSpellResearchCost before CanBankPay reads it. The last call passes 0 and only tries the
  // change that is made with 1 below.
  if (owner == nullptr || info == nullptr || !CanResearchSpell(map, player, spell, true) ||
      !GetSpellResearchCost(&cost, map, player, spell) || !CanBankPay(owner->GetBank(), cost) ||
      !ApplyPlayerAddKnownSpell(player, spell, info->GetCurrentTurn(), map, 0))
  {
    return false;
  }
  const CCurrency bank = SubtractCurrency(owner->GetBank(), cost);
  if (!ApplyPlayerAddKnownSpell(player, spell, info->GetCurrentTurn(), map, 1) ||
      !ApplyChangePlayerBank(player, bank, map, 1))
  {
    return false;
  }
  ChangedIds changed;
  changed.Insert(player);
  // The known spells are an object of their own, so the refresh has to name them beside the
  // player.
  if (owner->GetKnownSpellsId() != nullptr)
  {
    changed.Insert(*owner->GetKnownSpellsId());
  }
  logic->SendRefresh(changed, 0);
  return true;
}

bool CSpellActions::Announce(const CKelmoraID& player, const CKelmoraID& spell, const MapPosition& target,
                             ChangedIds* changed)
{
  CKelServerLogic* logic = GetLogic();
  // The casts join the caller's set before AddObjects reads it, so the command and the refresh
  // cover the same ids.
  AddContainer(logic->GetScenarioMap(), CKelmoraScenario::CASTS, changed);
  CCmdCastSpellMsg cast(player, spell, ToPoint(target), 1);
  cast.AddObjects(*changed, true);
  logic->SendToPlayers(cast);
  return logic->SendRefresh(*changed, 0);
}

bool CSpellActions::SpellCast(const CKelmoraID& player, const CKelmoraID& spellId, const MapPosition& target)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  const CKelPlayer* owner = FindPlayer(map, player);
  // The price depends on the caster's lord, so an unknown spell, an unknown player or one without
  // a lord gives no cost, and the cast is refused below.
  const CCurrency* cost = spell != nullptr && owner != nullptr && owner->GetLordId() != nullptr
                              ? spell->GetCastingCost(*owner->GetLordId())
                              : nullptr;
  if (cost == nullptr || CheckSpellCast(spellId, player, target, map) != kCastAllowed)
  {
    return false;
  }
  std::unique_ptr<ISpellResult> result = CreateSpellResult(*spell, player, target, logic);
  ChangedIds changed;
  // Read from left to right, this is the cast itself: the bank is tested before TakeEffect changes
  // anything, and payment follows the effect.
  if (result == nullptr || !CanPlayerPay(map, player, *cost) || !TakeEffect(*result, &changed) ||
      !PaySpellCost(*cost, player, &changed))
  {
    return false;
  }
  // Recorded before Announce, so that the casts it sends already include this one.
  ApplyAddSpellCast(player, spellId, NextTurn(map), map, 1);
  Announce(player, spellId, target, &changed);
  result->Finish();
  return true;
}

// The caster is the owner of the stack, whose bank pays; the player argument is not used. The cost
// comes from the item and not, as in SpellCast, from the lord.
bool CSpellActions::CastWandScroll(const CKelmoraID& /*player*/, const CKelmoraID& stack,
                                   const CKelmoraID& holder, const CKelmoraID& item,
                                   const MapPosition& target)
{
  CKelServerLogic* logic = GetLogic();
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const IItemExSpell* wand = FindItemSpellExt(map, item);
  const CKelmoraID* owner = GetObjectOwner(map, &stack);
  const TStrategicSpell* spell =
      wand != nullptr && wand->GetSpellId() != nullptr ? GetGlobalSpell(*wand->GetSpellId()) : nullptr;
  const CKelInventory* inventory = GetInventoryOf(holder, map);
  // A spell is found only through a wand, so the first test also guards the use of wand after it.
  // A negative index means that the holder does not carry the item.
  if (spell == nullptr || owner == nullptr || wand->GetCastingCost() == nullptr || inventory == nullptr ||
      inventory->FindItem(item) < 0 || CheckWandScrollCast(item, stack, target, map) != kCastAllowed)
  {
    return false;
  }
  // The id is copied because the pointer comes from the map, which the spell's effect may change
  // before the id is used again.
  const CKelmoraID caster = *owner;
  std::unique_ptr<ISpellResult> result = CreateSpellResult(*spell, caster, target, logic);
  ChangedIds changed;
  if (result == nullptr || !CanPlayerPay(map, caster, *wand->GetCastingCost()) ||
      !TakeEffect(*result, &changed) || !PaySpellCost(*wand->GetCastingCost(), caster, &changed))
  {
    return false;
  }
  changed.Insert(stack);
  changed.Insert(holder);
  changed.Insert(item);
  ApplyAddWandCast(caster, item, NextTurn(map), map, 1);
  Announce(caster, *spell->GetId(), target, &changed);
  // Stays true for a wand that is not used up; false can only come from a single-use item that was
  // not destroyed.
  bool kept = true;
  if (wand->IsSingleUse())
  {
    CCmdEraseObjMsg erase;
    erase.AddErasedId(item);
    logic->SendToPlayers(erase);
    kept = ApplyDestroyItem(holder, item, map, 1);
  }
  // A used-up scroll also leaves the scenario's item list.
  ChangedIds after;
  // A new set without the item's id, since a used-up scroll can no longer be refreshed.
  after.Insert(holder);
  AddContainer(map, CKelmoraScenario::ITEMS, &after);
  logic->SendRefresh(after, 0);
  result->Finish();
  return kept;
}
