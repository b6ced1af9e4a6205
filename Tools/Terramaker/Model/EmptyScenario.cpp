/*
 * Builds the fixed set of containers for a new scenario and gives the map, plan, information and
 * mission their starting values. CreateEmptyScenario works in two stages: each container is first
 * inserted into the object map and named in the root, then the four that need values are looked up
 * again through the map and set up. There is no rollback, so after a false result the object map
 * should not be used as a finished scenario.
 */
#include "Terramaker/Model/EmptyScenario.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Terramaker/Model/MapEdits.h"
#include "Terramaker/Model/ScenarioInfoEdits.h"

#include <memory>
#include <utility>
#include <vector>

namespace terramaker
{
namespace
{
constexpr int kNewObjectiveQuantity = 51;

using Slot = std::pair<int, std::unique_ptr<IKelScenarioObject>>;

// The container number serves twice: it forms the object's identifier here, and it travels in the
// slot so that the root can file that identifier under the same number.
template <class T> Slot Make(const CKelmoraID& scenario, int container)
{
  const CKelmoraID id = CKelmoraScenario::MakeContainerId(scenario, container);
  return {container, std::make_unique<T>(&id)};
}

// The containers in the order they enter the map.
std::vector<Slot> MakeContainers(const CKelmoraID& scenario)
{
  using S = CKelmoraScenario;
  std::vector<Slot> slots;
  slots.push_back(Make<CScenarioInfo>(scenario, S::INFO));
  slots.push_back(Make<CScenarioHintList>(scenario, S::HINTS));
  slots.push_back(Make<CKelmoraMap>(scenario, S::MAP));
  slots.push_back(Make<CFortificationList>(scenario, S::FORTS));
  slots.push_back(Make<CKelPlayerList>(scenario, S::PLAYERS));
  slots.push_back(Make<CKelRoadList>(scenario, S::ROADS));
  slots.push_back(Make<CKelmoraPlan>(scenario, S::PLAN));
  slots.push_back(Make<CKelStackList>(scenario, S::STACKS));
  slots.push_back(Make<CKelUnitList>(scenario, S::UNITS));
  slots.push_back(Make<CKelLandmarkList>(scenario, S::LMARKS));
  slots.push_back(Make<CKelBagList>(scenario, S::BAGS));
  slots.push_back(Make<CKelItemList>(scenario, S::ITEMS));
  slots.push_back(Make<CKelSiteList>(scenario, S::SITES));
  slots.push_back(Make<CKelRuinList>(scenario, S::RUINS));
  slots.push_back(Make<CKelTombList>(scenario, S::TOMBS));
  slots.push_back(Make<CKelMission>(scenario, S::MISSION));
  slots.push_back(Make<CKelSpellEffects>(scenario, S::SPELLS));
  slots.push_back(Make<CKelSpellCast>(scenario, S::CASTS));
  slots.push_back(Make<CKelCrystalList>(scenario, S::CRYSTALS));
  slots.push_back(Make<CKelRodList>(scenario, S::RODS));
  slots.push_back(Make<CKelDiplomacy>(scenario, S::DIPLO));
  return slots;
}

// A side of 0 marks a plan that has not been sized yet; one that already has a side is refused
// rather than resized.
bool InitPlan(CKelmoraPlan* plan, int size)
{
  return plan != nullptr && plan->GetSide() == 0 && plan->SetSide(size);
}

// A bound category means an objective has been set before, and it is not overwritten.
bool InitMission(CKelMission* mission)
{
  if (mission == nullptr || mission->GetCategory().IsBound())
  {
    return false;
  }
  mission->Set(LObjectiveCategory::L_TRANSFORM_TERRAIN, nullptr, kNewObjectiveQuantity);
  return true;
}
}

bool CreateEmptyScenario(CKelmoraScenario& root, IKelmoraObjectMap* map, int mapSize)
{
  // The container identifiers are derived from the root's, so a root without a valid one is
  // refused before anything is made.
  if (root.HasInfo() || root.GetId() == nullptr || !root.GetId()->IsValid())
  {
    return false;
  }
  for (Slot& slot : MakeContainers(*root.GetId()))
  {
    // Copied while the slot still holds the object, since the slot's pointer is null after the
    // release below.
    const CKelmoraID id = *slot.second->GetId();
    if (!map->InsertObject(slot.second.get()))
    {
      return false;
    }
    // Released only after a successful insertion. A refused object stays with its slot and is
    // deleted with the vector, as are the containers not reached yet.
    slot.second.release();
    if (!root.SetContainerId(slot.first, id))
    {
      return false;
    }
  }
  using S = CKelmoraScenario;
  auto* terrain = FindScenarioContainer<CKelmoraMap>(map, S::MAP);
  auto* info = FindScenarioContainer<CScenarioInfo>(map, S::INFO);
  // The chain stops at the first failure: a size InitNewMap refuses leaves the plan, information
  // and mission without their values.
  return terrain != nullptr && InitNewMap(*terrain, map, mapSize) &&
         InitPlan(FindScenarioContainer<CKelmoraPlan>(map, S::PLAN), mapSize) && info != nullptr &&
         InitNewScenarioInfo(*info, mapSize) &&
         InitMission(FindScenarioContainer<CKelMission>(map, S::MISSION));
}
}
