/*
 * Cross-checks a scenario's objects against the lists, groups, inventories and map plan that refer
 * to them, and returns a line of text for each mismatch. A single pass visits the containers first
 * and notes who holds each unit and item. The unit and item checks then compare those notes with
 * the scenario's lists, which exposes things held by nobody or by several owners. Findings are
 * collected and do not stop the pass, so one broken link can show up under several checks. The map
 * is only read.
 */
#include "Scenario/ScenarioConsistency.h"

#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/UnitPlaces.h"

#include <map>
#include <set>

namespace
{
// Carries the state of one pass: the faults found so far and the holders noted by the container
// checks. It keeps a reference to the map, which must outlive it.
class Checker
{
public:
  explicit Checker(const CKelmoraScenarioMap& map) : m_map(map) {}

  // The order matters. Stacks, cities and ruins fill m_holders, and these together with bags fill
  // m_itemHolders. CheckUnits and CheckItems read those maps, so running them earlier would report
  // units and items as having no holder.
  std::vector<std::string> Run()
  {
    CheckStacks();
    CheckCities();
    CheckRuins();
    CheckBags();
    CheckTombs();
    CheckRods();
    CheckUnits();
    CheckItems();
    CheckEffects();
    return m_faults;
  }

private:
  static std::string IdText(const CKelmoraID& id)
  {
    char text[11] = {};
    return id.ToString(text);
  }
  void Fault(const std::string& what, const CKelmoraID& id) { m_faults.push_back(what + " " + IdText(id)); }

  // Every object of the class in the map is in the set, and every member of
  // the set is an object of the class.
  template <class T> void ExpectListed(const std::set<CKelmoraID>& listed, const char* kind)
  {
    // First direction: walks the map's objects and reports those of class T whose identifier is
    // absent from the list.
    m_map.ForEach(
        [&](const IKelScenarioObject* object)
        {
          if (dynamic_cast<const T*>(object) != nullptr && listed.count(*object->GetId()) == 0)
          {
            Fault(std::string("unlisted ") + kind, *object->GetId());
          }
        });
    // Second direction: an identifier fails here both when the map has no such object and when the
    // object is of another class. The container checks can therefore skip a missing object without
    // reporting it themselves.
    for (const CKelmoraID& id : listed)
    {
      if (FindObjectAs<T>(&m_map, &id) == nullptr)
      {
        Fault(std::string("listed ") + kind + " not in the map", id);
      }
    }
  }

  // Compares the two views a group gives of itself, its list of units and its numbered places.
  // Each listed unit takes its places out of the map, so whatever remains at the end belongs to no
  // listed unit. The owner is noted for each unit for CheckUnits to count.
  void CheckGroup(const CKelUnitGroup* group, const CKelmoraID& owner)
  {
    if (group == nullptr)
    {
      Fault("no group", owner);
      return;
    }
    std::map<CKelmoraID, std::vector<int>> places;
    for (int position = 0; position < CKelUnitGroup::kPositionCount; ++position)
    {
      if (const CKelmoraID* unit = group->GetUnitIdAt(position))
      {
        places[*unit].push_back(position);
      }
    }
    for (int i = 0; i < group->GetUnitCount(&m_map); ++i)
    {
      const CKelmoraID unit = *group->GetUnitId(i);
      // The insertion fails only when this same owner already has the unit. A unit shared by two
      // different owners passes here and is found by CheckUnits through the size of its set.
      if (!m_holders[unit].insert(owner).second)
      {
        Fault("unit listed twice in the group of " + IdText(owner), unit);
      }
      // Copied, because the entry is erased on the next line. A unit listed a second time finds no
      // places left and is reported as badly placed too.
      const std::vector<int> at = places[unit];
      places.erase(unit);
      const bool big = IsBigUnit(&m_map, unit);
      // A big unit on places 2 and 3 passes; 1 and 2 fail because the first is odd, and 2 alone
      // fails because the second half is missing. Any other unit needs exactly one place.
      const bool placed = big ? at.size() == 2 && at[0] % 2 == 0 && at[1] == at[0] + 1 : at.size() == 1;
      if (!placed)
      {
        Fault("unit badly placed in the group of " + IdText(owner), unit);
      }
    }
    // What is left are places whose unit the group does not list.
    for (const auto& [unit, at] : places)
    {
      Fault("place naming a unit outside the group of " + IdText(owner), unit);
    }
  }

  void CheckInventory(const CKelInventory* inventory, const CKelmoraID& owner)
  {
    // A null inventory counts as empty and is no fault.
    for (int i = 0; inventory != nullptr && i < inventory->GetItemCount(); ++i)
    {
      HoldItem(*inventory->GetItemAt(i), owner);
    }
  }

  // Notes the owner as a holder of the item. The same item twice with one owner is reported at
  // once, while two different owners leave a set of two for CheckItems to report.
  void HoldItem(const CKelmoraID& item, const CKelmoraID& owner)
  {
    if (!m_itemHolders[item].insert(owner).second)
    {
      Fault("item twice with " + IdText(owner), item);
    }
  }

  void ExpectInPlan(const IMapElement& element, const CKelmoraID& id)
  {
    const CKelmoraPlan* plan = GetKelmoraPlan(&m_map);
    // An element without a position, or a scenario without a plan, counts as a mismatch as well.
    if (plan == nullptr || element.GetPosition() == nullptr ||
        !plan->ContainsElementAt(*element.GetPosition(), id))
    {
      Fault("not in the plan at its cell", id);
    }
  }

  void CheckStacks()
  {
    std::set<CKelmoraID> listed;
    for (const CKelmoraID& id : *GetStackList(&m_map))
    {
      listed.insert(id);
      const CKelStack* stack = FindObjectAs<CKelStack>(&m_map, &id);
      if (stack == nullptr || !stack->IsCreated())
      {
        // A missing stack is reported by ExpectListed below. One that is not yet created has no
        // contents to compare, so nothing is noted as held by it.
        continue;
      }
      CheckGroup(stack->GetGroup(), id);
      CheckInventory(stack->GetInventory(), id);
      const CKelmoraID* leader = stack->GetLeaderId();
      const CKelUnit* leaderUnit = FindObjectAs<CKelUnit>(&m_map, leader);
      // A stack without a leader passes. Otherwise the leader must have a position in the group
      // (-1 means none), exist as a unit and be of a type that can lead.
      if (leader != nullptr && (stack->GetGroup()->GetPosition(*leader) == -1 || leaderUnit == nullptr ||
                                CastToStackLeader(leaderUnit->GetUnitType()) == nullptr))
      {
        Fault("leader not a leading unit of its group", id);
      }
      for (int slot = 0; slot < 2; ++slot)
      {
        const CKelmoraID* item = stack->GetEquippedItem(slot);
        if (item != nullptr && stack->GetInventory()->FindItem(*item) == -1)
        {
          Fault("equipped item not carried", id);
        }
      }
      const CKelmoraID* inside = stack->GetInsideId();
      const CFortification* city = FindObjectAs<CFortification>(&m_map, inside);
      // A stack stands either in the plan or inside a city, so the plan is consulted only when no
      // city is named. The later branches check that the city points back at this stack and then
      // that the owners match, and report at most one of the two.
      if (inside == nullptr)
      {
        ExpectInPlan(*stack, id);
      }
      else if (city == nullptr || !CKelmoraID::Equal(city->GetStackId(), &id))
      {
        Fault("stack inside a city that does not record it", id);
      }
      else if (!CKelmoraID::Equal(city->GetOwnerId(), stack->GetOwnerId()))
      {
        // The city could not change hands: its owner change needs the
        // stack inside to share its owner.
        Fault("stack inside a city of another owner", id);
      }
    }
    ExpectListed<CKelStack>(listed, "stack");
  }

  void CheckCities()
  {
    std::set<CKelmoraID> listed;
    for (auto it = GetFortificationList(&m_map)->Begin(); it != GetFortificationList(&m_map)->End(); ++it)
    {
      listed.insert(*it);
      const CFortification* city = FindObjectAs<CFortification>(&m_map, &*it);
      if (city == nullptr)
      {
        continue;
      }
      CheckGroup(city->GetGroup(), *it);
      CheckInventory(city->GetInventory(), *it);
      ExpectInPlan(*city, *it);
      const CKelStack* stack = FindObjectAs<CKelStack>(&m_map, city->GetStackId());
      // The reverse of the link tested in CheckStacks. Both sides are needed: a city may name a
      // stack that has left, and a stack may name a city that does not know it.
      if (city->GetStackId() != nullptr &&
          (stack == nullptr || !CKelmoraID::Equal(stack->GetInsideId(), &*it)))
      {
        Fault("city recording a stack that is not inside", *it);
      }
    }
    ExpectListed<CFortification>(listed, "city");
  }

  // Goes from the list to the map only, so a ruin absent from the list is not reported as such.
  // Its guards and item would still surface as having no holder if they are listed.
  void CheckRuins()
  {
    for (auto it = GetRuinList(&m_map)->Begin(); it != GetRuinList(&m_map)->End(); ++it)
    {
      const CKelRuin* ruin = FindObjectAs<CKelRuin>(&m_map, &*it);
      if (ruin == nullptr)
      {
        Fault("listed ruin not in the map", *it);
        continue;
      }
      CheckGroup(ruin->GetGroup(), *it);
      if (ruin->GetItemId() != nullptr)
      {
        HoldItem(*ruin->GetItemId(), *it);
      }
    }
  }

  void CheckBags()
  {
    std::set<CKelmoraID> listed;
    for (auto it = GetBagList(&m_map)->Begin(); it != GetBagList(&m_map)->End(); ++it)
    {
      // The bag list's entries are pairs, with the bag's identifier as the key.
      const CKelmoraID& id = it->first;
      listed.insert(id);
      const CKelBag* bag = FindObjectAs<CKelBag>(&m_map, &id);
      if (bag != nullptr)
      {
        CheckInventory(bag->GetInventory(), id);
        ExpectInPlan(*bag, id);
      }
    }
    ExpectListed<CKelBag>(listed, "bag");
  }

  void CheckTombs()
  {
    std::set<CKelmoraID> listed;
    for (auto it = GetTombList(&m_map)->Begin(); it != GetTombList(&m_map)->End(); ++it)
    {
      listed.insert(*it);
      if (const CKelTomb* tomb = FindObjectAs<CKelTomb>(&m_map, &*it))
      {
        ExpectInPlan(*tomb, *it);
      }
    }
    ExpectListed<CKelTomb>(listed, "tomb");
  }

  void CheckRods()
  {
    std::set<CKelmoraID> listed;
    for (auto it = GetRodList(&m_map)->Begin(); it != GetRodList(&m_map)->End(); ++it)
    {
      listed.insert(*it);
      if (const CKelRod* rod = FindObjectAs<CKelRod>(&m_map, &*it))
      {
        ExpectInPlan(*rod, *it);
      }
    }
    ExpectListed<CKelRod>(listed, "rod");
  }

  void CheckUnits()
  {
    // Copying into a set merges repeated identifiers, so each unit is examined once.
    std::set<CKelmoraID> listed(GetUnitList(&m_map)->begin(), GetUnitList(&m_map)->end());
    ExpectListed<CKelUnit>(listed, "unit");
    for (const CKelmoraID& unit : listed)
    {
      const CKelUnit* object = FindObjectAs<CKelUnit>(&m_map, &unit);
      if (object != nullptr && !object->IsCreated())
      {
        Fault("unit not set up", unit);
      }
      // Indexing creates an empty set for a unit no group holds, which gives "unit in 0 groups".
      // These new entries belong to listed units, so the loop below does not report them again.
      if (m_holders[unit].size() != 1)
      {
        Fault("unit in " + std::to_string(m_holders[unit].size()) + " groups", unit);
      }
    }
    // Catches the opposite case, units that stand in a group but are absent from the scenario's
    // list.
    for (const auto& [unit, holders] : m_holders)
    {
      if (listed.count(unit) == 0)
      {
        Fault("unit of a group not listed", unit);
      }
    }
  }

  void CheckItems()
  {
    std::set<CKelmoraID> listed;
    for (auto it = GetItemList(&m_map)->Begin(); it != GetItemList(&m_map)->End(); ++it)
    {
      const CKelmoraID& item = *it;
      listed.insert(item);
      // Works as for units: an item nobody holds gets an empty set and is reported with 0 holders,
      // and one lying with a stack and a city is reported with 2.
      if (m_itemHolders[item].size() != 1)
      {
        Fault("item with " + std::to_string(m_itemHolders[item].size()) + " holders", item);
      }
    }
    ExpectListed<CKelItem>(listed, "item");
    for (const auto& [item, holders] : m_itemHolders)
    {
      if (listed.count(item) == 0)
      {
        Fault("held item not listed", item);
      }
    }
  }

  void CheckEffects()
  {
    const CKelSpellEffects* effects = GetSpellEffects(&m_map);
    for (auto it = effects->Begin(); it != effects->End(); ++it)
    {
      if (FindObjectAs<CKelUnit>(&m_map, &it->unit) == nullptr)
      {
        Fault("effect on no unit", it->unit);
      }
    }
  }

  const CKelmoraScenarioMap& m_map;
  std::vector<std::string> m_faults;
  // For each unit, the stacks, cities and ruins whose group lists it; a consistent scenario has
  // one owner in each set.
  std::map<CKelmoraID, std::set<CKelmoraID>> m_holders;
  // The same for items, with bags as possible holders too.
  std::map<CKelmoraID, std::set<CKelmoraID>> m_itemHolders;
};
}

std::vector<std::string> ListScenarioInconsistencies(const CKelmoraScenarioMap& map)
{
  // A new Checker for each call, so no holders or faults carry over from an earlier pass.
  return Checker(map).Run();
}
