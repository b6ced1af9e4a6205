/*
 * Puts random changes to sample scenarios and checks that a change is either turned down
 * beforehand or goes through whole. ChangeMaker draws a kind of change and its arguments from the
 * map as it stands and hands back a closure taking a map and a mode. The main test calls that
 * closure with kCheck and, if accepted, again with kChange, after which the list of
 * inconsistencies must be empty; each scenario then has to survive a save and reload. The other
 * test damages links directly, without the visitors, to prove that the list would report such
 * damage. Global data must be loaded before either runs.
 */
#include "../ObjectFixtures.h"
#include "../ScenarioFixture.h"
#include "../StorageHelpers.h"
#include "../VisitorFixture.h"
#include "TestPaths.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/ScenarioConsistency.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Scenario/Visitors/Bags/CVisitorEraseBag.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Items/CVisitorOverlayItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Scenario/Visitors/Map/CVisitorMapTerrain.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"
#include "Scenario/Visitors/Sites/CVisitorChangeRuinLootState.h"
#include "Scenario/Visitors/Sites/CVisitorChangeSiteVisitState.h"
#include "Scenario/Visitors/Sites/CVisitorMageDelSpell.h"
#include "Scenario/Visitors/Sites/CVisitorMercDelUnit.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantAddItem.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantDelItem.h"
#include "Scenario/Visitors/Sites/CVisitorRuinAddVisiter.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellCast.h"
#include "Scenario/Visitors/Spells/CVisitorAddSpellEffect.h"
#include "Scenario/Visitors/Spells/CVisitorAddWandCast.h"
#include "Scenario/Visitors/Spells/CVisitorCreateRod.h"
#include "Scenario/Visitors/Spells/CVisitorDelCast.h"
#include "Scenario/Visitors/Spells/CVisitorDelSpellEffect.h"
#include "Scenario/Visitors/Spells/CVisitorDestroyRod.h"
#include "Scenario/Visitors/Stacks/CVisitorAddStackBattle.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackLeader.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Scenario/Visitors/Stacks/CVisitorEnterFortification.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Stacks/CVisitorExitFortification.h"
#include "Scenario/Visitors/Stacks/CVisitorInvisibleStack.h"
#include "Scenario/Visitors/Stacks/CVisitorKillStack.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"
#include "Scenario/Visitors/Units/CVisitorOverlayUnit.h"
#include "Scenario/Visitors/Units/CVisitorReOrderGroup.h"
#include "Scenario/Visitors/Units/CVisitorReviveUnit.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Scenario/Visitors/Units/CVisitorUpgradeUnit.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageOwner.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
// The address sanitizer makes every step several times slower: fewer steps
// there, over the same samples and kinds of change.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The query sits in its own nested condition because a preprocessor without __has_feature could
// not parse the call, even behind a defined() test in the same expression.
constexpr bool kUnderSanitizer = true;
#else
constexpr bool kUnderSanitizer = false;
#endif
#else
constexpr bool kUnderSanitizer = false;
#endif
// The main test compares whole snapshots on steps divisible by 50, so 500 steps give ten compared
// checks per scenario (0, 50, up to 450) and 100 steps give two (0 and 50). A count below 51 would
// leave only step 0.
constexpr int kChangesPerScenario = kUnderSanitizer ? 100 : 500;

using Apply = std::function<bool(IKelmoraObjectMap* map, int mode)>;

// The identifier of an entry of a scenario list.
const CKelmoraID& IdOf(const CKelmoraID& id)
{
  // Hands back a reference to its own argument, so the caller has to copy the identifier before
  // that argument goes away. Listed does so within the same expression, through push_back.
  return id;
}

// Chosen by overload resolution for lists that iterate as key and value pairs. With both
// overloads, Listed can walk either sort of list with one loop.
template <class Value> const CKelmoraID& IdOf(const std::pair<const CKelmoraID, Value>& entry)
{
  return entry.first;
}

// Keeps the order in which the table iterates. ChangeMaker later picks from the result by index,
// so the same random number stands for the same type only while that order stays the same.
std::vector<CKelmoraID> TableIds(const TGlobalTable* table)
{
  std::vector<CKelmoraID> ids;
  for (const auto& entry : *table)
  {
    ids.push_back(entry.first);
  }
  return ids;
}

// Draws changes of every kind with arguments taken mostly from what the
// scenario holds now, so that many are accepted, and now and then from
// elsewhere, so that the checks see strange ones too.
class ChangeMaker
{
public:
  // The types and spells are gathered once, as they belong to the global data and not to the
  // scenario being changed. None of the three lists may end up empty, since Index cannot draw from
  // zero entries. CGlobalData has to be loaded before this runs, which the fixture's SetUp sees
  // to.
  ChangeMaker(CKelmoraScenarioMap& map, unsigned seed) : m_map(map), m_random(seed)
  {
    const CGlobalData* data = CGlobalData::Get();
    m_unitTypes = TableIds(data->GetUnitTypes());
    m_spells = TableIds(data->GetSpells());
    for (auto it = data->GetItemTypes()->Begin(); it != data->GetItemTypes()->End(); ++it)
    {
      m_itemTypes.push_back(it->first);
    }
  }

  // One change: its kind and how to apply it.
  std::pair<std::string, Apply> Next()
  {
    // Every kind has the same chance, however often its changes are accepted. The maker runs here
    // and draws all arguments at once, so the closure that comes back holds fixed values: calling
    // it for the check and again for the change asks for exactly the same thing.
    const auto& kinds = Kinds();
    const auto& [name, make] = kinds[Index(kinds.size())];
    return {name, make(*this)};
  }

private:
  using Make = std::function<Apply(ChangeMaker&)>;

  // The count must be at least 1. The distribution includes both ends, so a count of 4 yields 0 to
  // 3, while 0 would wrap count - 1 round to the largest size_t and give an index far outside the
  // list.
  std::size_t Index(std::size_t count)
  {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
  }
  // Both ends can come up, and low must not exceed high. Callers that derive the upper end from a
  // count have to rule out zero first, as CarriedBy does.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
  bool OneIn(int n) { return Between(1, n) == 1; }

  // Copies the identifiers so that they can be picked by index whatever iterators the list has. An
  // empty list leads straight to Stranger; otherwise one draw in twenty does, so about 95 in 100
  // name a real member.
  template <class List> CKelmoraID Member(const List& list)
  {
    std::vector<CKelmoraID> ids(list.begin(), list.end());
    return ids.empty() || OneIn(20) ? Stranger() : ids[Index(ids.size())];
  }
  // Serves the lists that offer Begin and End instead of begin and end. It only collects the
  // identifiers; the choice between a member and a stranger stays with Member, so the odds are the
  // same for both sorts of list.
  template <class List> CKelmoraID Listed(const List* list)
  {
    std::vector<CKelmoraID> ids;
    for (auto it = list->Begin(); it != list->End(); ++it)
    {
      ids.push_back(IdOf(*it));
    }
    return Member(ids);
  }
  // An identifier of any kind: a player, a unit type or nothing at all.
  CKelmoraID Stranger()
  {
    // The three cases are equally likely. The first takes the front of the player list without
    // testing it, so the scenario must have at least one player. A stranger can still happen to be
    // of the wanted kind, as when Player() falls back to it and gets that first player.
    switch (Between(0, 2))
    {
    case 0:
      return *GetPlayerList(&m_map)->begin();
    case 1:
      return m_unitTypes[Index(m_unitTypes.size())];
    default:
      return CKelmoraID();
    }
  }

  // These helpers read the scenario's lists anew on each call. Earlier changes create and remove
  // objects, so a list kept from the start would soon name things that are gone and miss the new
  // ones.
  CKelmoraID Unit() { return Member(*GetUnitList(&m_map)); }
  CKelmoraID Stack() { return Member(*GetStackList(&m_map)); }
  CKelmoraID City() { return Listed(GetFortificationList(&m_map)); }
  CKelmoraID Item() { return Listed(GetItemList(&m_map)); }
  CKelmoraID Bag() { return Listed(GetBagList(&m_map)); }
  CKelmoraID Player() { return Member(*GetPlayerList(&m_map)); }
  CKelmoraID Site() { return Listed(GetSiteList(&m_map)); }
  CKelmoraID Ruin() { return Listed(GetRuinList(&m_map)); }
  CKelmoraID Rod() { return Listed(GetRodList(&m_map)); }
  // Draws from the whole global table, not from what the scenario holds. Nothing here matches the
  // spell to a player who knows it or a site that offers it.
  CKelmoraID Spell() { return OneIn(20) ? Stranger() : m_spells[Index(m_spells.size())]; }
  // The unit and origin of an effect of the scenario, now and then any pair.
  std::pair<CKelmoraID, CKelmoraID> Effect()
  {
    // Taking unit and origin from the same stored effect matters: two independent draws would
    // seldom hit a pair that exists, and the removal of effects would hardly be exercised.
    const CKelSpellEffects* effects = GetSpellEffects(&m_map);
    std::vector<std::pair<CKelmoraID, CKelmoraID>> all;
    for (auto it = effects->Begin(); it != effects->End(); ++it)
    {
      all.emplace_back(it->unit, it->origin);
    }
    return all.empty() || OneIn(10) ? std::make_pair(Unit(), Spell()) : all[Index(all.size())];
  }
  // A third of the draws each go to stacks, cities and ruins. The scenario may hold far more of
  // one sort than another, so drawing the sort first keeps the rare ones in play.
  CKelmoraID GroupOwner()
  {
    switch (Between(0, 2))
    {
    case 0:
      return Stack();
    case 1:
      return City();
    default:
      return Listed(GetRuinList(&m_map));
    }
  }
  // The nested draws come out even: a city in 1 of 3, then a bag in half of the remaining 2 of 3,
  // which is 1 of 3 again, and a stack in the last third.
  CKelmoraID ItemOwner() { return OneIn(3) ? City() : OneIn(2) ? Bag() : Stack(); }
  // The group owner of a unit of the scenario, now and then another one.
  CKelmoraID OwnerOf(const CKelmoraID& unit)
  {
    // The lookup gives null when it finds no container, for instance for a stranger, and
    // GroupOwner steps in. Otherwise nine draws in ten return the true owner. The identifier is
    // returned by value, so no closure keeps a pointer into a map that later changes alter.
    const CKelmoraID* owner = FindUnitContainerId(&m_map, unit);
    return owner != nullptr && !OneIn(10) ? *owner : GroupOwner();
  }
  // The holder of an item of the scenario, now and then another owner.
  CKelmoraID HolderOf(const CKelmoraID& item)
  {
    // Follows the same scheme as OwnerOf, for items: the real holder in nine draws of ten, else an
    // owner from ItemOwner, which is also the answer when no holder is found.
    const IKelScenarioObject* holder = FindItemHolder(&m_map, item, nullptr, nullptr, nullptr);
    return holder != nullptr && !OneIn(10) ? *holder->GetId() : ItemOwner();
  }
  // An item the stack carries, now and then any item.
  CKelmoraID CarriedBy(const CKelmoraID& stackId)
  {
    // The stack may itself be a stranger, in which case the lookup gives null and no inventory is
    // read. The order of the tests below matters: the pointer is checked before the count, and a
    // count of zero is caught before Between, which would otherwise be given the range 0 to -1.
    const CKelStack* stack = FindObjectAs<CKelStack>(&m_map, &stackId);
    const CKelInventory* inventory = stack != nullptr ? stack->GetInventory() : nullptr;
    if (inventory == nullptr || inventory->GetItemCount() == 0 || OneIn(10))
    {
      return Item();
    }
    return *inventory->GetItemAt(Between(0, inventory->GetItemCount() - 1));
  }
  // A type the unit may rise to, now and then any type.
  CKelmoraID NextTypeOf(const CKelmoraID& unitId)
  {
    // The ordinary upgrade targets are asked for first, and the leader targets only if that call
    // fails or leaves the list empty. A unit without a type, or one with no targets of either
    // sort, ends with a type drawn from the whole table.
    const CKelmoraID* type = GetUnitTypeId(&unitId, &m_map);
    std::vector<CKelmoraID> next;
    if (type != nullptr && (!GetUnitUpgradeTargets(&next, *type) || next.empty()))
    {
      GetLeaderUpgradeTargets(&next, *type);
    }
    return next.empty() || OneIn(10) ? UnitType() : next[Index(next.size())];
  }
  CKelmoraID UnitType() { return m_unitTypes[Index(m_unitTypes.size())]; }
  CKelmoraID ItemType() { return m_itemTypes[Index(m_itemTypes.size())]; }
  // Eight values, -1 to 6. Positions serve as indexes from 0 elsewhere in these tests, so -1 is no
  // place at all.
  int Position() { return Between(-1, 6); }
  MapPosition Cell()
  {
    // Each coordinate may overstep the plan by one. With a side of 48 it runs from -1 to 48, which
    // is 50 values for 48 cells, so roughly 92 in 100 cells have both coordinates from 0 to 47.
    const int side = GetKelmoraPlan(&m_map)->GetSide();
    return {Between(-1, side), Between(-1, side)};
  }
  // A cell beside a stack of the scenario, or anywhere.
  MapPosition Near(const CKelmoraID& stackId)
  {
    // Three draws in four stay within one cell of where the stack stands now. Both offsets run
    // from -1 to 1, which includes the stack's own cell in one of nine, and nothing clips the
    // result at the edge of the plan.
    const IMapElement* stack = FindObjectAs<IMapElement>(&m_map, &stackId);
    if (stack == nullptr || OneIn(4))
    {
      return Cell();
    }
    return {stack->GetPosition()->x + Between(-1, 1), stack->GetPosition()->y + Between(-1, 1)};
  }
  // One draw in twenty is turn 1000, far past the 0 to 50 of the others. Successive changes draw
  // their turns independently, so a later change may carry an earlier turn.
  CTurnNumber Turn() { return CTurnNumber(OneIn(20) ? 1000 : Between(0, 50)); }

  // A group's positions shuffled: the same units on other places, now and
  // then impossible ones.
  CUnitPosValidator::Records Shuffled(const CKelmoraID& owner)
  {
    // An owner without a group, such as a stranger, leaves the records empty. The shuffle then
    // does nothing and the caller still puts the empty set to the visitor.
    CUnitPosValidator::Records records;
    if (const CKelUnitGroup* group = GetUnitGroup(&m_map, owner))
    {
      group->ExportPositions(&records, &m_map);
    }
    std::shuffle(records.begin(), records.end(), m_random);
    return records;
  }

  // The table is built once, on first use, and shared by every ChangeMaker, so an entry may work
  // only through the maker passed to it. An entry draws all its arguments into local constants
  // first and then returns a closure that copies them. A draw inside the closure would give the
  // check and the change different arguments and void the test. The names are also the keys of the
  // tally in the main test, which looks some of them up by spelling.
  static const std::vector<std::pair<std::string, Make>>& Kinds()
  {
    static const std::vector<std::pair<std::string, Make>> kinds = {
        {"swap",
         [](ChangeMaker& c)
         {
           // Half the swaps stay within one group, and the others aim at any group owner. The
           // starting place is looked up for the drawn unit in nine of ten cases where the group
           // exists, as a blind position would often miss it. The group pointer is used only while
           // drawing and stays out of the closure.
           const CKelmoraID unit = c.Unit();
           const CKelmoraID from = c.OwnerOf(unit);
           const CKelmoraID to = c.OneIn(2) ? from : c.GroupOwner();
           const CKelUnitGroup* group = GetUnitGroup(&c.m_map, from);
           const int at = group != nullptr && !c.OneIn(10) ? group->GetPosition(unit) : c.Position();
           const int target = c.Position();
           return Apply([=](auto* m, int mode)
                        { return ApplySwapUnitPosition(at, from, target, to, m, mode); });
         }},
        {"hit points",
         [](ChangeMaker& c)
         {
           const CKelmoraID unit = c.Unit();
           // Of the 251 values, 200 are negative, so about four draws in five take hit points
           // away.
           const int amount = c.Between(-200, 50);
           return Apply([=](auto* m, int mode) { return ApplyChangeUnitHP(unit, amount, m, mode); });
         }},
        {"experience",
         [](ChangeMaker& c)
         {
           const CKelmoraID unit = c.Unit();
           const int amount = c.Between(-100, 300);
           return Apply([=](auto* m, int mode) { return ApplyChangeUnitXP(unit, amount, m, mode); });
         }},
        {"unit name",
         [](ChangeMaker& c)
         {
           const CKelmoraID unit = c.Unit();
           // Lengths run from 0 to 20, so an empty name comes up too. The closure keeps the string
           // itself and calls c_str() when it runs; a captured pointer would dangle once this
           // maker returns.
           const std::string name(static_cast<std::size_t>(c.Between(0, 20)), 'k');
           return Apply([=](auto* m, int mode) { return ApplyChangeUnitName(unit, name.c_str(), m, mode); });
         }},
        {"unit copy",
         [](ChangeMaker& c)
         {
           const CKelmoraID unit = c.Unit();
           const CKelmoraID source = c.Unit();
           // The source is looked up in the map given to the call, so the closure holds an
           // identifier and not a pointer. A source that is no unit counts as a refusal here,
           // before the visitor is reached, because the visitor takes the object by reference.
           return Apply(
               [=](auto* m, int mode)
               {
                 const CKelUnit* object = FindObjectAs<CKelUnit>(m, &source);
                 return object != nullptr && ApplyOverlayUnit(unit, *object, m, mode);
               });
         }},
        {"reorder",
         [](ChangeMaker& c)
         {
           const CKelmoraID owner = c.GroupOwner();
           // The shuffled records are captured by value. They describe the group as it is now,
           // which still holds when the closure runs, because the test applies a change before it
           // draws the next.
           const CUnitPosValidator::Records records = c.Shuffled(owner);
           return Apply([=](auto* m, int mode) { return ApplyReOrderGroup(owner, records, m, mode); });
         }},
        {"new unit",
         [](ChangeMaker& c)
         {
           const CKelmoraID type = c.UnitType();
           const CKelmoraID owner = c.GroupOwner();
           const int position = c.Position();
           const CTurnNumber turn = c.Turn();
           return Apply([=](auto* m, int mode)
                        { return ApplyAddUnitToGroup(type, owner, position, turn, m, mode); });
         }},
        {"unit removed",
         [](ChangeMaker& c)
         {
           const CKelmoraID unit = c.Unit();
           const CKelmoraID owner = c.OwnerOf(unit);
           return Apply([=](auto* m, int mode) { return ApplyRmvUnitFromGroup(unit, owner, m, mode); });
         }},
        {"upgrade",
         [](ChangeMaker& c)
         {
           const CKelmoraID unit = c.Unit();
           const CKelmoraID owner = c.OwnerOf(unit);
           // A type drawn blindly from the whole table would rarely be one the unit can rise to,
           // so the candidates come from its own upgrade targets.
           const CKelmoraID type = c.NextTypeOf(unit);
           return Apply([=](auto* m, int mode) { return ApplyUpgradeUnit(unit, type, owner, m, mode); });
         }},
        {"revival",
         [](ChangeMaker& c)
         {
           const CKelmoraID unit = c.Unit();
           return Apply([=](auto* m, int mode) { return ApplyReviveUnit(unit, m, mode); });
         }},
        {"new item",
         [](ChangeMaker& c)
         {
           const CKelmoraID owner = c.ItemOwner();
           const CKelmoraID type = c.ItemType();
           return Apply([=](auto* m, int mode) { return ApplyCreateItem(owner, type, m, mode); });
         }},
        {"item copy",
         [](ChangeMaker& c)
         {
           const CKelmoraID item = c.Item();
           const CKelmoraID source = c.Item();
           // Unlike the unit copy, a source that cannot be found is passed on as a null pointer,
           // which leaves the answer to the visitor.
           return Apply([=](auto* m, int mode)
                        { return ApplyOverlayItem(item, FindObjectAs<CKelItem>(m, &source), m, mode); });
         }},
        {"item destroyed",
         [](ChangeMaker& c)
         {
           const CKelmoraID item = c.Item();
           const CKelmoraID owner = c.HolderOf(item);
           return Apply([=](auto* m, int mode) { return ApplyDestroyItem(owner, item, m, mode); });
         }},
        {"item handed over",
         [](ChangeMaker& c)
         {
           const CKelmoraID item = c.Item();
           const CKelmoraID from = c.HolderOf(item);
           const CKelmoraID to = c.ItemOwner();
           return Apply([=](auto* m, int mode) { return ApplyExchangeItem(from, to, item, m, mode); });
         }},
        {"item equipped",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           // Tied to the stack drawn just before, so that the item is usually one the stack
           // carries. Two independent draws would seldom match.
           const CKelmoraID item = c.CarriedBy(stack);
           const int slot = c.Between(-1, 2);
           return Apply([=](auto* m, int mode) { return ApplyEquipItem(stack, item, slot, m, mode); });
         }},
        {"item taken off",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           const int slot = c.Between(-1, 2);
           return Apply([=](auto* m, int mode) { return ApplyUnEquipItem(stack, slot, m, mode); });
         }},
        {"new bag",
         [](ChangeMaker& c)
         {
           const MapPosition cell = c.Cell();
           const std::string image = c.OneIn(5) ? "BAGOFHOLDING" : "BAG";
           return Apply([=](auto* m, int mode) { return ApplyCreateBag(cell, image.c_str(), m, mode); });
         }},
        {"bag erased",
         [](ChangeMaker& c)
         {
           const CKelmoraID bag = c.Bag();
           return Apply([=](auto* m, int mode) { return ApplyEraseBag(bag, m, mode); });
         }},
        {"stack erased",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           return Apply([=](auto* m, int mode) { return ApplyEraseStack(stack, m, mode); });
         }},
        {"stack killed",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           const CKelmoraID killer = c.Player();
           // A null killer stands for nobody. The closure captures the identifier and takes the
           // address of its own copy when called, so the pointer is good for the whole call.
           // Capturing the address of the local variable instead would leave it dangling. The
           // other kinds with an optional player work the same way.
           const bool byNobody = c.OneIn(4);
           const CTurnNumber turn = c.Turn();
           const std::string image = c.OneIn(5) ? "BAGOFHOLDING" : "BAG";
           return Apply(
               [=](auto* m, int mode)
               { return ApplyKillStack(stack, byNobody ? nullptr : &killer, turn, image.c_str(), m, mode); });
         }},
        {"stack moved",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           // The cell is worked out from the stack's present position, so this draw has to come
           // after the stack's.
           const MapPosition cell = c.Near(stack);
           return Apply([=](auto* m, int mode) { return ApplyMoveStack(stack, cell, m, mode); });
         }},
        {"new stack",
         [](ChangeMaker& c)
         {
           const CKelmoraID type = c.UnitType();
           const MapPosition cell = c.Cell();
           const CTurnNumber turn = c.Turn();
           return Apply([=](auto* m, int mode) { return ApplyCreateStack(type, cell, turn, m, mode); });
         }},
        {"new stack in a city",
         [](ChangeMaker& c)
         {
           const CKelmoraID type = c.UnitType();
           const CKelmoraID city = c.City();
           const CTurnNumber turn = c.Turn();
           return Apply([=](auto* m, int mode) { return ApplyCreateStackInside(type, city, turn, m, mode); });
         }},
        {"stack owner",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           const CKelmoraID player = c.Player();
           const bool none = c.OneIn(5);
           return Apply([=](auto* m, int mode)
                        { return ApplyChangeStackOwner(stack, none ? nullptr : &player, m, mode); });
         }},
        {"stack leader",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           const CKelmoraID type = c.UnitType();
           return Apply([=](auto* m, int mode) { return ApplyChangeStackLeader(stack, type, m, mode); });
         }},
        {"stack enters a city",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           const CKelmoraID city = c.City();
           return Apply([=](auto* m, int mode) { return ApplyEnterFortification(stack, city, m, mode); });
         }},
        {"stack leaves a city",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           const MapPosition cell = c.Near(stack);
           return Apply([=](auto* m, int mode) { return ApplyExitFortification(stack, cell, m, mode); });
         }},
        {"stack movement",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           const int spent = c.Between(-5, 30);
           return Apply([=](auto* m, int mode)
                        { return ApplyChangeStackMoveAllowance(stack, spent, m, mode); });
         }},
        {"stack hidden",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           const bool hidden = c.OneIn(2);
           return Apply([=](auto* m, int mode) { return ApplyInvisibleStack(stack, hidden, m, mode); });
         }},
        {"battle",
         [](ChangeMaker& c)
         {
           const CKelmoraID stack = c.Stack();
           const bool won = c.OneIn(2);
           return Apply([=](auto* m, int mode) { return ApplyAddStackBattle(stack, won, m, mode); });
         }},
        {"village owner",
         [](ChangeMaker& c)
         {
           const CKelmoraID city = c.City();
           const CKelmoraID player = c.Player();
           return Apply([=](auto* m, int mode) { return ApplyChangeVillageOwner(city, &player, m, mode); });
         }},
        {"village size",
         [](ChangeMaker& c)
         {
           const CKelmoraID city = c.City();
           const int size = c.Between(0, 6);
           const CTurnNumber turn = c.Turn();
           return Apply([=](auto* m, int mode) { return ApplyChangeVillageSize(city, size, turn, m, mode); });
         }},
        {"bank",
         [](ChangeMaker& c)
         {
           const CKelmoraID player = c.Player();
           CCurrency bank;
           // Picks one of two fixed texts: one with small amounts, and one in which all five
           // amounts are 9999, the most that four digits hold. The parsed value is copied into the
           // closure.
           bank.Parse(c.OneIn(2) ? "G0100:R0010:Y0000:E0005:W0000" : "G9999:R9999:Y9999:E9999:W9999");
           return Apply([=](auto* m, int mode) { return ApplyChangePlayerBank(player, bank, m, mode); });
         }},
        {"spy",
         [](ChangeMaker& c)
         {
           const CKelmoraID player = c.Player();
           // Both players come from the same list and nothing keeps them apart, so a player may be
           // paired with itself; with four players that happens in about one draw of four. The
           // relation and alliance kinds draw their pairs in the same way.
           const CKelmoraID spied = c.Player();
           return Apply([=](auto* m, int mode) { return ApplyPlayerAddSpy(player, spied, m, mode); });
         }},
        {"relation",
         [](ChangeMaker& c)
         {
           const CKelmoraID a = c.Player();
           const CKelmoraID b = c.Player();
           const int relation = c.Between(-1, 101);
           return Apply([=](auto* m, int mode) { return ApplyDiploCurrent(a, b, relation, m, mode); });
         }},
        {"alliance",
         [](ChangeMaker& c)
         {
           const CKelmoraID a = c.Player();
           const CKelmoraID b = c.Player();
           const bool allied = c.OneIn(2);
           return Apply([=](auto* m, int mode) { return ApplyDiploAlliance(a, b, allied, m, mode); });
         }},
        {"site visited",
         [](ChangeMaker& c)
         {
           const CKelmoraID site = c.Site();
           const CKelmoraID player = c.Player();
           const bool cleared = c.OneIn(4);
           return Apply([=](auto* m, int mode)
                        { return ApplyChangeSiteVisitState(site, cleared ? nullptr : &player, m, mode); });
         }},
        {"mage spell taken",
         [](ChangeMaker& c)
         {
           const CKelmoraID site = c.Site();
           // The site is drawn from all sites of whatever sort and the spell from the whole table,
           // so many of these changes are bound to be turned down. The same goes for the mercenary
           // and merchant kinds, and none of them is among those the main test requires to get
           // through.
           const CKelmoraID spell = c.Spell();
           return Apply([=](auto* m, int mode) { return ApplyMageDelSpell(site, spell, m, mode); });
         }},
        {"mercenary taken",
         [](ChangeMaker& c)
         {
           const CKelmoraID site = c.Site();
           const CKelmoraID type = c.UnitType();
           return Apply([=](auto* m, int mode) { return ApplyMercDelUnit(site, type, m, mode); });
         }},
        {"merchant stocked",
         [](ChangeMaker& c)
         {
           const CKelmoraID site = c.Site();
           const CKelmoraID type = c.ItemType();
           const int count = c.Between(-1, 3);
           return Apply([=](auto* m, int mode) { return ApplyMerchantAddItem(site, type, count, m, mode); });
         }},
        {"merchant sold",
         [](ChangeMaker& c)
         {
           const CKelmoraID site = c.Site();
           const CKelmoraID type = c.ItemType();
           return Apply([=](auto* m, int mode) { return ApplyMerchantDelItem(site, type, m, mode); });
         }},
        {"ruin looted",
         [](ChangeMaker& c)
         {
           const CKelmoraID ruin = c.Ruin();
           const CKelmoraID player = c.Player();
           const bool cleared = c.OneIn(4);
           return Apply([=](auto* m, int mode)
                        { return ApplyChangeRuinLootState(ruin, cleared ? nullptr : &player, m, mode); });
         }},
        {"ruin visited",
         [](ChangeMaker& c)
         {
           const CKelmoraID ruin = c.Ruin();
           const CKelmoraID player = c.Player();
           return Apply([=](auto* m, int mode) { return ApplyRuinAddVisiter(ruin, player, m, mode); });
         }},
        {"spell cast",
         [](ChangeMaker& c)
         {
           const CKelmoraID player = c.Player();
           const CKelmoraID spell = c.Spell();
           const CTurnNumber turn = c.Turn();
           return Apply([=](auto* m, int mode) { return ApplyAddSpellCast(player, spell, turn, m, mode); });
         }},
        {"wand used",
         [](ChangeMaker& c)
         {
           const CKelmoraID player = c.Player();
           // Any item of the scenario may come up, whatever its type and whoever holds it.
           const CKelmoraID item = c.Item();
           const CTurnNumber turn = c.Turn();
           return Apply([=](auto* m, int mode) { return ApplyAddWandCast(player, item, turn, m, mode); });
         }},
        {"casts ended",
         [](ChangeMaker& c)
         {
           const CKelmoraID player = c.Player();
           const CTurnNumber turn = c.Turn();
           return Apply([=](auto* m, int mode) { return ApplyDelCast(player, turn, m, mode); });
         }},
        {"spell effect",
         [](ChangeMaker& c)
         {
           const CKelmoraID unit = c.Unit();
           // Effects can stem from an item type as well as a spell: one draw in three takes an
           // item type. What gets accepted here is also what Effect() later finds to remove.
           const CKelmoraID origin = c.OneIn(3) ? c.ItemType() : c.Spell();
           const CKelmoraID caster = c.Player();
           const CTurnNumber turn = c.Turn();
           return Apply([=](auto* m, int mode)
                        { return ApplyAddSpellEffect(unit, origin, caster, turn, m, mode); });
         }},
        {"spell effect ended",
         [](ChangeMaker& c)
         {
           const std::pair<CKelmoraID, CKelmoraID> effect = c.Effect();
           // The pair is split into named constants because a lambda can capture those, while
           // structured bindings could not be captured before C++20.
           const CKelmoraID unit = effect.first;
           const CKelmoraID origin = effect.second;
           return Apply([=](auto* m, int mode) { return ApplyDelSpellEffect(unit, origin, m, mode); });
         }},
        {"new rod",
         [](ChangeMaker& c)
         {
           const CKelmoraID player = c.Player();
           const MapPosition cell = c.Cell();
           return Apply([=](auto* m, int mode) { return ApplyCreateRod(player, cell, m, mode); });
         }},
        {"rod broken",
         [](ChangeMaker& c)
         {
           const CKelmoraID rod = c.Rod();
           return Apply([=](auto* m, int mode) { return ApplyDestroyRod(rod, m, mode); });
         }},
        {"terrain",
         [](ChangeMaker& c)
         {
           // The three categories are static objects, so pointers and references to them stay good
           // after this maker returns. That is why the closure below may capture the terrain by
           // reference while it copies everything else. The 3 given to Index must match the length
           // of this array.
           const LTerrainCategory* kinds[] = {&LTerrainCategory::L_HU, &LTerrainCategory::L_UN,
                                              &LTerrainCategory::L_NE};
           const LTerrainCategory& terrain = *kinds[c.Index(3)];
           // Two independent cells: they may coincide, and either may lie outside the plan.
           const std::vector<MapPosition> cells = {c.Cell(), c.Cell()};
           return Apply(
               [=, &terrain](auto* m, int mode)
               {
                 // A fresh list for each call, so whatever the check writes into it cannot carry
                 // over into the change. The test makes no use of its contents.
                 std::vector<MapPosition> touched;
                 return ApplyMapTerrain(terrain, cells, &touched, m, mode);
               });
         }},
    };
    return kinds;
  }

  // Held by reference, so the scenario must outlive the maker. The test changes the same map
  // between draws, and the helpers see the result at once.
  CKelmoraScenarioMap& m_map;
  // The single source of every draw. Adding, removing or reordering a draw or a kind shifts all
  // that follow, so a failure noted by seed and step can be repeated only with the same code.
  std::mt19937 m_random;
  std::vector<CKelmoraID> m_unitTypes;
  std::vector<CKelmoraID> m_itemTypes;
  std::vector<CKelmoraID> m_spells;
};

// Turns a list of findings into one text, so that a failed comparison prints them all. No findings
// give an empty text, which is what the tests compare with; even a blank finding adds a newline
// and so cannot pass for none.
std::string Joined(const std::vector<std::string>& lines)
{
  std::string text;
  for (const std::string& line : lines)
  {
    text += line + "\n";
  }
  return text;
}

class RandomVisitors : public ::testing::Test
{
protected:
  // A fatal failure here keeps the test body from running, which matters because loading the
  // scenarios and drawing types both rest on the global data.
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  // The largest sample, loaded from its export.
  static std::unique_ptr<CKelmoraScenarioMap> LoadLargestSample()
  {
    const CKelmoraID id("S203SC0000");
    auto map = std::make_unique<CKelmoraScenarioMap>(id);
    const std::string file = (zvtest::RootDir() / "Exports" / "greatmarch.sg").string();
    CKelStreamEnvFile env(file.c_str(), &id);
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns the map. After a failed load the caller still receives the map, and
    // the failure is already recorded.
    EXPECT_TRUE(map->Stream(&env)) << env.GetError();
    return map;
  }

  // One directory for the whole test object, used again for the save of each scenario in the loop.
  zvtest::TempDir m_dir;
};

// The consistency check sees each link broken behind the visitors' back.
TEST_F(RandomVisitors, TheConsistencyCheckSeesBrokenLinks)
{
  // One way to damage a scenario. The function returns whether the damage was done, and the fault
  // is a fragment of the message expected afterwards, so the rest of the message, such as
  // identifiers, can vary.
  struct Break
  {
    const char* name;
    std::function<bool(CKelmoraScenarioMap& map)> apply;
    const char* fault;
  };
  // Both helpers read the first entry without testing for an end, so the sample must contain at
  // least one ruin and one city. The breaks also take unit 0 of their groups, which therefore must
  // not be empty.
  const auto firstRuin = [](CKelmoraScenarioMap& map) { return *GetRuinList(&map)->Begin(); };
  const auto firstCity = [](CKelmoraScenarioMap& map) { return *GetFortificationList(&map)->Begin(); };
  const Break breaks[] = {
      {"guard taken out of its group only",
       [&](CKelmoraScenarioMap& map)
       {
         // Works on the group itself, so the unit stays on the scenario's unit list while no group
         // holds it any more.
         CKelUnitGroup* guards = GetUnitGroup(&map, firstRuin(map));
         return guards->RemoveUnit(nullptr, *guards->GetUnitId(0), &map);
       },
       "unit in 0 groups"},
      {"guard taken off the unit list only",
       [&](CKelmoraScenarioMap& map)
       { return GetUnitList(&map)->Remove(*GetUnitGroup(&map, firstRuin(map))->GetUnitId(0)); },
       "unlisted unit"},
      {"guard's place given to a unit of a city",
       [&](CKelmoraScenarioMap& map)
       {
         // Exports the places, replaces the identifier at the first guard's place with that of a
         // city's unit, and writes the places back. The guard's position serves directly as the
         // index into the records. The membership of the group is left alone, so only the place
         // names an outsider.
         CKelUnitGroup* guards = GetUnitGroup(&map, firstRuin(map));
         CUnitPosValidator::Records records;
         guards->ExportPositions(&records, &map);
         const int at = guards->GetPosition(*guards->GetUnitId(0));
         records[static_cast<std::size_t>(at)].unitId =
             SmartPtr<CKelmoraID>(new CKelmoraID(*GetUnitGroup(&map, firstCity(map))->GetUnitId(0)));
         return guards->SetPositions(nullptr, records);
       },
       "place naming a unit outside the group"},
      {"stack taken off the plan only",
       [&](CKelmoraScenarioMap& map)
       {
         // Looks for a stack standing in the open, as its own cell on the plan is what the fault
         // is about. If there is none, false makes the test fail outright, which shows that the
         // sample no longer offers what this break needs.
         for (const CKelmoraID& stackId : *GetStackList(&map))
         {
           const CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
           if (stack->GetInsideId() == nullptr)
           {
             return GetKelmoraPlan(&map)->RemoveElement(stack);
           }
         }
         return false;
       },
       "not in the plan at its cell"},
      {"item taken out of a city only",
       [&](CKelmoraScenarioMap& map)
       {
         // Takes the first item of the first city that has one. The item stays on the scenario's
         // item list, so it is left without a holder.
         for (auto it = GetFortificationList(&map)->Begin(); it != GetFortificationList(&map)->End(); ++it)
         {
           CKelInventory* inventory = GetInventoryOf(*it, &map);
           if (inventory->GetItemCount() > 0)
           {
             return inventory->RemoveItem(nullptr, *inventory->GetItemAt(0), &map);
           }
         }
         return false;
       },
       "item with 0 holders"},
      {"stack inside a city given another owner",
       [&](CKelmoraScenarioMap& map)
       {
         // Finds the first stack inside a city and gives it the first player who is not its owner.
         // Only the stack is told, so the city keeps its old owner and the two disagree.
         for (const CKelmoraID& stackId : *GetStackList(&map))
         {
           CKelStack* stack = FindObjectAs<CKelStack>(&map, &stackId);
           if (stack->GetInsideId() != nullptr)
           {
             for (const CKelmoraID& player : *GetPlayerList(&map))
             {
               if (!CKelmoraID::Equal(stack->GetOwnerId(), &player))
               {
                 return stack->SetOwner(&map, nullptr, &player);
               }
             }
           }
         }
         return false;
       },
       "stack inside a city of another owner"},
  };
  for (const Break& b : breaks)
  {
    SCOPED_TRACE(b.name);
    // A fresh load for each break keeps the damage from adding up, and the empty list before it
    // shows that the fault found later comes from this break alone. The fault is searched for as a
    // fragment, because one broken link may cause several findings.
    auto map = LoadLargestSample();
    ASSERT_EQ(Joined(ListScenarioInconsistencies(*map)), "");
    ASSERT_TRUE(b.apply(*map));
    EXPECT_NE(Joined(ListScenarioInconsistencies(*map)).find(b.fault), std::string::npos);
  }
}

// Over every sample scenario, a seeded run of random changes of every kind:
// each is first checked, and applied only when the check accepts it; the
// change then never refuses (nothing stops halfway), the scenario stays
// consistent after every change, and at the end it saves and reloads equal.
TEST_F(RandomVisitors, CheckedChangesKeepTheSamplesWhole)
{
  const std::string exports = (zvtest::RootDir() / "Exports").string();
  const CScenarioCatalog catalog(nullptr, exports.c_str(), nullptr, nullptr);
  // With no scenarios the loop below would not run at all, and the only sign would be the zero
  // counts at the end.
  ASSERT_GT(catalog.GetCount(), 0);
  // Counts accepted changes by kind over all scenarios together, since a single sample may lack
  // what some kind needs.
  std::map<std::string, int> accepted;
  for (int i = 0; i < catalog.GetCount(); ++i)
  {
    const CScenarioCatalogEntry* entry = catalog.GetEntry(i);
    SCOPED_TRACE(entry->path.c_str());
    CKelmoraScenarioMap map(entry->scenarioId);
    {
      // The stream lives only within this block, so it is gone before the first change is made.
      CKelStreamEnvFile env(entry->path.c_str(), &entry->scenarioId);
      ASSERT_TRUE(map.Stream(&env)) << env.GetError();
    }
    // Sets the baseline: a sample already inconsistent as loaded would otherwise be blamed on its
    // first accepted change.
    ASSERT_EQ(Joined(ListScenarioInconsistencies(map)), "");
    // One seed per scenario, whatever order the catalogue lists them in.
    const unsigned seed = static_cast<unsigned>(std::hash<std::string>{}(zvtest::IdText(entry->scenarioId)));
    // The seed goes through std::hash and the draws through standard distributions, and both may
    // differ between library implementations. A seed printed in a failure therefore repeats the
    // run only with the same standard library.
    ChangeMaker changes(map, seed);
    for (int step = 0; step < kChangesPerScenario; ++step)
    {
      const auto [kind, apply] = changes.Next();
      // Now and then the whole scenario is compared around a check.
      const bool compare = step % 50 == 0;
      // The snapshot has to be taken before the check runs. On the other steps the text stays
      // empty and is not looked at.
      const std::string before = compare ? zvtest::SnapshotScenario(map) : std::string();
      const bool checked = apply(&map, CScenarioVisitor::kCheck);
      if (compare)
      {
        ASSERT_EQ(zvtest::SnapshotScenario(map), before) << kind << " changed the scenario in its check";
      }
      // A refusal is a normal outcome. Skipping the consistency list here rests on a check leaving
      // the scenario as it was, which the snapshots confirm on the sampled steps.
      if (!checked)
      {
        continue;
      }
      // Nothing touches the map between the accepted check and this call, so a refusal means that
      // the two modes disagree. The test stops at once, as the scenario may then be half changed.
      ASSERT_TRUE(apply(&map, CScenarioVisitor::kChange))
          << kind << " refused after its check, step " << step << ", seed " << seed;
      ++accepted[kind];
      // Done after each applied change and not once at the end, so that the message names the kind
      // that caused the damage.
      ASSERT_EQ(Joined(ListScenarioInconsistencies(map)), "")
          << "after " << kind << ", step " << step << ", seed " << seed;
    }
    // Runs on the scenario as the whole series of changes left it, so objects created or altered
    // on the way must survive the save as well.
    zvtest::ExpectSavesAndReloadsEqual(map, m_dir);
  }
  // The run is worth something only when changes of the main kinds got through.
  for (const char* kind : {"swap", "new unit", "unit removed", "new item", "item handed over", "stack moved",
                           "stack killed", "new rod", "spell effect"})
  {
    // Indexing the map yields 0 for a kind that is absent, so a kind that was never accepted fails
    // here, and so does a name that no longer matches the table of kinds.
    EXPECT_GT(accepted[kind], 0) << kind;
  }
}
}
