#include "ComputerPlayerFixture.h"
#include "ComputerPlayerGame.h"

#include "Base/CCurrency.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiUnitArrangement.h"
#include "ai/Managers/StackUpkeep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace zvtest;

// How the computer player arranges its stacks and garrisons and dresses its
// leaders, on a sample game's scenario through the server's own actions:
// what they ask for must be granted and must leave the groups as meant.
namespace
{
constexpr int kArrangementChange = CScenarioVisitor::kChange;

// The arrangement's kinds of unit: big, small fighting hand to hand (with a
// wounding or a draining blow), and any other small one.
enum class ArrangementKind
{
  Big,
  Melee,
  DrainingMelee,
  Other,
};

ArrangementKind ArrangementKindOf(IUsUnit* type)
{
  const IUsSoldier* soldier = CastToSoldier(type);
  if (!soldier->IsSizeSmall())
    return ArrangementKind::Big;
  const IAttack* attack = soldier->GetAttack();
  if (attack == nullptr || attack->GetAttackReach() == nullptr || attack->GetAttackClass() == nullptr ||
      !(*attack->GetAttackReach() == LAttackReach::L_ADJACENT))
    return ArrangementKind::Other;
  if (*attack->GetAttackClass() == LAttackClass::L_DAMAGE)
    return ArrangementKind::Melee;
  return *attack->GetAttackClass() == LAttackClass::L_DRAIN ? ArrangementKind::DrainingMelee
                                                            : ArrangementKind::Other;
}

// The first hireable soldier type of the game data of that kind.
CKelmoraID ArrangementSoldier(ArrangementKind kind)
{
  const TGlobalTable* types = CGlobalData::Get()->GetUnitTypes();
  for (auto it = types->Begin(); it != types->End(); ++it)
  {
    IUsUnit* type = dynamic_cast<IUsUnit*>(it->second);
    if (CastToRacialSoldier(type) != nullptr && CastToSoldier(type) != nullptr &&
        ArrangementKindOf(type) == kind)
      return it->first;
  }
  ADD_FAILURE() << "no soldier of kind " << static_cast<int>(kind);
  return CKelmoraID();
}

// The first place of the list that is free, with the place after it for a
// big unit; -1 when none is.
int ArrangementFreePlace(const CKelUnitGroup* group, std::vector<int> places, bool big)
{
  for (int place : places)
  {
    if (group->GetUnitIdAt(place) == nullptr && (!big || group->GetUnitIdAt(place + 1) == nullptr))
      return place;
  }
  return -1;
}

// A new unit of the kind in the group at the first free place of the list.
CKelmoraID ArrangementAddUnit(IKelmoraObjectMap* map, const CKelmoraID& owner, ArrangementKind kind,
                              std::vector<int> places)
{
  const CKelUnitGroup* group = GetUnitGroup(map, owner);
  const int place = ArrangementFreePlace(group, places, kind == ArrangementKind::Big);
  EXPECT_GE(place, 0) << "no room";
  const CScenarioInfo* info = GetScenarioInfo(map);
  EXPECT_TRUE(ApplyAddUnitToGroup(ArrangementSoldier(kind), owner, place, info->GetCurrentTurn(), map,
                                  kArrangementChange));
  const CKelmoraID* unit = group->GetUnitIdAt(place);
  return unit != nullptr ? *unit : CKelmoraID();
}

// Takes from the group every unit it lets go, but the one kept.
void ArrangementEmpty(IKelmoraObjectMap* map, const CKelmoraID& owner, const CKelmoraID* kept)
{
  const CKelUnitGroup* group = GetUnitGroup(map, owner);
  std::vector<CKelmoraID> units;
  for (int i = 0; i < group->GetUnitCount(map); ++i)
  {
    const CKelmoraID* unit = group->GetUnitId(i);
    if (!(kept != nullptr && *unit == *kept) && group->CanRemoveUnitId(map, *unit))
      units.push_back(*unit);
  }
  for (const CKelmoraID& unit : units)
    ASSERT_TRUE(ApplyRmvUnitFromGroup(unit, owner, map, kArrangementChange));
}

int ArrangementPlaceOf(IKelmoraObjectMap* map, const CKelmoraID& owner, const CKelmoraID& unit)
{
  return GetUnitGroup(map, owner)->GetPosition(unit);
}

class AiArrangement : public ComputerPlayer
{
protected:
  // The server's log lines of refused actions since the test began.
  std::vector<std::string> Refusals() const
  {
    std::vector<std::string> refused;
    for (const std::string& line : m_environment->Lines())
    {
      if (line.find("Action ") != std::string::npos && line.find(" failed.") != std::string::npos)
        refused.push_back(line);
    }
    return refused;
  }
};

// The capital of the computer player's player, and a stack of its own
// standing in it, made when none does.
std::pair<const CFortification*, const CKelStack*> CapitalWithStack(CAiContext& context)
{
  IKelmoraObjectMap* map = context.map;
  const CFortification* capital = nullptr;
  for (const CFortification* city : OwnFortifications(context))
  {
    if (dynamic_cast<const CCapital*>(city) != nullptr)
      capital = city;
  }
  EXPECT_NE(capital, nullptr);
  if (capital == nullptr)
    return {nullptr, nullptr};
  auto stackInside = [&]() -> const CKelStack*
  {
    for (const CKelStack* stack : OwnStacks(context))
    {
      if (stack->GetInsideId() != nullptr && *stack->GetInsideId() == *capital->GetId())
        return stack;
    }
    return nullptr;
  };
  if (stackInside() == nullptr)
  {
    const CKelUnit* leader = OwnStacks(context).front()->FindLeader(map);
    EXPECT_TRUE(ApplyCreateStackInside(*leader->GetUnitType()->GetId(), *capital->GetId(),
                                       GetScenarioInfo(map)->GetCurrentTurn(), map, kArrangementChange));
  }
  return {capital, stackInside()};
}

// Units standing where they do not belong are arranged anew: big units and
// the melee units in front (a draining blow reaches no further than a
// wounding one), the other behind. The capital's garrison has the room for
// all of them (a stack holds what its leader can lead).
TEST_F(AiArrangement, ReorderPutsBigAndMeleeUnitsInFront)
{
  OnServer(
      [&]
      {
        IKelmoraObjectMap* map = Logic()->GetScenarioMap();
        std::unique_ptr<CAi> ai = MakeAi(1, nullptr);
        const CFortification* capital = CapitalWithStack(ai->GetContext()).first;
        ASSERT_NE(capital, nullptr);
        const CKelmoraID city = *capital->GetId();
        ArrangementEmpty(map, city, nullptr);
        const int kept = capital->GetGroup()->GetUnitCount(map);
        const CKelmoraID big = ArrangementAddUnit(map, city, ArrangementKind::Big, {4, 2, 0});
        const CKelmoraID other = ArrangementAddUnit(map, city, ArrangementKind::Other, {0, 2, 4});
        const CKelmoraID melee = ArrangementAddUnit(map, city, ArrangementKind::Melee, {1, 3, 5});
        const CKelmoraID draining = ArrangementAddUnit(map, city, ArrangementKind::DrainingMelee, {1, 3, 5});
        ASSERT_EQ(capital->GetGroup()->GetUnitCount(map), kept + 4);

        ReorderStack(ai->GetContext(), city);
        for (const auto& [unit, front] : {std::pair{big, true}, std::pair{melee, true},
                                          std::pair{draining, true}, std::pair{other, false}})
        {
          const int place = ArrangementPlaceOf(map, city, unit);
          EXPECT_EQ(place % 2 == 0, front) << "place " << place;
        }
        EXPECT_EQ(capital->GetGroup()->GetUnitCount(map), kept + 4);
      });
  EXPECT_EQ(Refusals(), std::vector<std::string>{});
}

// A stack in its capital takes the garrison's melee unit into its front
// line, and the garrison keeps the units that may not leave it.
TEST_F(AiArrangement, AStackInItsCapitalTakesTheGarrisonsMeleeUnit)
{
  OnServer(
      [&]
      {
        IKelmoraObjectMap* map = Logic()->GetScenarioMap();
        std::unique_ptr<CAi> ai = MakeAi(1, nullptr);
        CAiContext& context = ai->GetContext();
        const auto [capital, stack] = CapitalWithStack(context);
        ASSERT_NE(stack, nullptr);
        const CKelmoraID capitalId = *capital->GetId();
        const CKelmoraID stackId = *stack->GetId();
        ArrangementEmpty(map, stackId, stack->GetLeaderId());
        ArrangementEmpty(map, capitalId, nullptr);
        const int kept = capital->GetGroup()->GetUnitCount(map);
        const CKelmoraID melee = ArrangementAddUnit(map, capitalId, ArrangementKind::Melee, {1, 3, 5});

        ExchangeWithGarrison(context, stackId, capitalId);
        EXPECT_EQ(ArrangementPlaceOf(map, stackId, melee) % 2, 0) << ArrangementPlaceOf(map, stackId, melee);
        EXPECT_EQ(ArrangementPlaceOf(map, capitalId, melee), -1);
        EXPECT_EQ(capital->GetGroup()->GetUnitCount(map), kept) << "the units that may not leave stay";
        EXPECT_EQ(GarrisonCountForHire(context, *capital), kept - 1) << "a capital keeps one";
      });
  EXPECT_EQ(Refusals(), std::vector<std::string>{});
}

// The leader wears the two most valuable of the items it carries, the most
// valuable in the first slot; a dead leader is neither undressed nor dressed.
TEST_F(AiArrangement, TheLeaderWearsTheTwoMostValuableItems)
{
  OnServer(
      [&]
      {
        IKelmoraObjectMap* map = Logic()->GetScenarioMap();
        std::unique_ptr<CAi> ai = MakeAi(1, nullptr);
        const std::vector<CKelStack*> stacks = OwnStacks(ai->GetContext());
        ASSERT_FALSE(stacks.empty());
        const CKelStack& stack = *stacks.front();
        const CKelmoraID stackId = *stack.GetId();
        // The item types the leader may wear, tried one by one; those worth
        // gold only, so that the dearer is worth more in every amount.
        struct Wearable
        {
          CKelmoraID type;
          int gold;
        };
        std::vector<Wearable> wearable;
        const TItemTypeList* types = CGlobalData::Get()->GetItemTypes();
        for (auto it = types->Begin(); it != types->End(); ++it)
        {
          IItem* type = dynamic_cast<IItem*>(it->second);
          const CCurrency* value = type != nullptr ? type->GetValue() : nullptr;
          if (CastToEquipmentItem(type) == nullptr || value == nullptr ||
              !ApplyCreateItem(stackId, it->first, map, kArrangementChange))
            continue;
          const CKelmoraID item = *stack.GetInventory()->GetItemAt(stack.GetInventory()->GetItemCount() - 1);
          CCurrency goldOnly;
          goldOnly.Clear();
          goldOnly.Set(0, value->Get(0));
          if (stack.CanEquipItem(&item, map) && *value == goldOnly)
            wearable.push_back({it->first, value->Get(0)});
          ASSERT_TRUE(ApplyDestroyItem(stackId, item, map, kArrangementChange));
        }
        std::sort(wearable.begin(), wearable.end(),
                  [](const Wearable& a, const Wearable& b) { return a.gold < b.gold; });
        wearable.erase(std::unique(wearable.begin(), wearable.end(),
                                   [](const Wearable& a, const Wearable& b) { return a.gold == b.gold; }),
                       wearable.end());
        ASSERT_GE(wearable.size(), 3u) << "three wearable items of different worth";
        const Wearable& middle = wearable[wearable.size() - 2];
        const Wearable& dear = wearable.back();
        // The dearest items of the game: dearer than anything the stack had.
        for (const Wearable* carried : {&std::as_const(wearable.front()), &dear, &middle})
          ASSERT_TRUE(ApplyCreateItem(stackId, carried->type, map, kArrangementChange));

        auto wornType = [&](int slot) -> std::string
        {
          const CKelmoraID* item = stack.GetEquippedItem(slot);
          const CKelItem* worn = item != nullptr ? FindObjectAs<CKelItem>(map, item) : nullptr;
          char text[16] = {};
          return worn != nullptr && worn->GetItemType() != nullptr ? worn->GetItemType()->ToString(text) : "";
        };
        EquipBestItems(ai->GetContext(), stack);
        char text[16] = {};
        EXPECT_EQ(wornType(0), std::string(dear.type.ToString(text)));
        EXPECT_EQ(wornType(1), std::string(middle.type.ToString(text)));

        const CKelUnit* leader = stack.FindLeader(map);
        ASSERT_TRUE(ApplyChangeUnitHP(*leader->GetId(), -leader->GetHp(), map, kArrangementChange));
        const std::string first = wornType(0);
        const std::string second = wornType(1);
        EquipBestItems(ai->GetContext(), stack);
        EXPECT_EQ(wornType(0), first);
        EXPECT_EQ(wornType(1), second);
      });
  EXPECT_EQ(Refusals(), std::vector<std::string>{});
  EXPECT_EQ(CountOf(AiLog(), " equipped "), 2) << "two items put on, none by the dead leader";
}
}
