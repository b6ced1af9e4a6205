#include "ComputerPlayerGame.h"
#include "HumanBattles.h"
#include "StorageHelpers.h"

#include "Client/Requests/CStackBattleMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordType.h"
#include "Data/Races/TRaceType.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
using EditorRoundTrip = ComputerPlayerGame;

// The scenario that the round-trip scene made by hand in the running editor
// and exported (its file in ZV_EDITOR_ROUNDTRIP), and the copies the scene
// kept of the earlier steps (in ZV_EDITOR_ROUNDTRIP_STEPS: "made", as saved
// on closing; "reopened", as saved again after reopening); both set by the
// test EditorRoundTripGame after the scene.
std::string RoundTripFile(const char* step = nullptr)
{
  const char* variable = std::getenv(step == nullptr ? "ZV_EDITOR_ROUNDTRIP" : "ZV_EDITOR_ROUNDTRIP_STEPS");
  if (variable == nullptr)
    return "";
  return step == nullptr ? variable : std::string(variable) + "/" + step + ".sg";
}

// A scenario file, its objects under the identifier given (else the file's
// own); null when it does not load.
std::unique_ptr<CKelmoraScenarioMap> ReadScenarioFile(const std::string& path, const CKelmoraID* as = nullptr,
                                                      std::vector<char>* description = nullptr)
{
  CKelmoraID id;
  std::vector<char> block(SaveFileHeader::kBlockSize);
  if (!ReadSaveFileHeader(path.c_str(), &id, block.data()))
    return nullptr;
  auto map = std::make_unique<CKelmoraScenarioMap>(as != nullptr ? *as : id);
  CKelStreamEnvFile env(path.c_str(), &id, as);
  if (env.HasError() || !map->Stream(&env))
    return nullptr;
  if (description != nullptr)
    *description = block;
  return map;
}

template <class Object> std::vector<const Object*> AllOf(const CKelmoraScenarioMap& map)
{
  std::vector<const Object*> found;
  map.ForEach(
      [&](const IKelScenarioObject* object)
      {
        if (const auto* of = dynamic_cast<const Object*>(object))
          found.push_back(of);
      });
  return found;
}

// The scenario closed, then reopened and saved again, then imported into
// the scenario database and exported from it, holds the same objects at
// every step (the export's under the identifier the import gave it).
TEST_F(EditorRoundTrip, ScenarioIsUnchangedByReopeningImportAndExport)
{
  if (!std::filesystem::exists(RoundTripFile("made")) || !std::filesystem::exists(RoundTripFile()))
    GTEST_SKIP() << "no scenario of the round-trip scene";
  const std::unique_ptr<CKelmoraScenarioMap> made = ReadScenarioFile(RoundTripFile("made"));
  const std::unique_ptr<CKelmoraScenarioMap> reopened = ReadScenarioFile(RoundTripFile("reopened"));
  ASSERT_TRUE(made && reopened);
  ExpectSameObjects(*made, *reopened);
  const std::unique_ptr<CKelmoraScenarioMap> exported =
      ReadScenarioFile(RoundTripFile(), made->GetScenarioId());
  ASSERT_TRUE(exported);
  ExpectSameObjects(*made, *exported);
}

// In the game, on the exported scenario: the villages carry the names the
// editor drew from its tables, and a human stack set beside the ruin
// (whose guards are left weak) beats them and receives the prize chosen in
// the ruin's dialog.
TEST_F(EditorRoundTrip, EditedRuinGivesItsPrizeAndVillagesKeepTheirNames)
{
  const std::string path = RoundTripFile();
  if (path.empty() || !std::filesystem::exists(path))
    GTEST_SKIP() << "no scenario of the round-trip scene";
  std::vector<char> description;
  std::unique_ptr<CKelmoraScenarioMap> map = ReadScenarioFile(path, nullptr, &description);
  ASSERT_TRUE(map);
  const std::vector<const CKelRuin*> ruins = AllOf<CKelRuin>(*map);
  ASSERT_EQ(ruins.size(), 1u);
  const CKelmoraID ruin = *ruins.front()->GetId();
  const CKelItem* prize = ruins.front()->GetItemId() != nullptr
                              ? FindObjectAs<CKelItem>(map.get(), ruins.front()->GetItemId())
                              : nullptr;
  ASSERT_NE(prize, nullptr) << "the ruin's prize is no item of the scenario";
  const CKelmoraID prizeType = *prize->GetItemType();
  std::map<CKelmoraID, std::string> names;
  for (const CKelVillage* village : AllOf<CKelVillage>(*map))
    names[*village->GetId()] = village->GetName();
  ASSERT_EQ(names.size(), 2u);

  // The looter: the human leader's kind, beside the ruin's far corner.
  const CKelmoraID human = *FindPlayerByRace(LRaceCategory::L_HUMAN, map.get())->GetId();
  const TRaceType* race = LoadedTable(&CGlobalData::GetRaces)->FindRaceByCategory(LRaceCategory::L_HUMAN);
  const CKelStackList* stacks = GetStackList(map.get());
  const std::vector<CKelmoraID> before(stacks->Begin(), stacks->End());
  const MapPosition corner = ruins.front()->GetFarCorner();
  ASSERT_TRUE(
      ApplyCreateStack(race->GetLeader(1), {corner.x + 1, corner.y + 1}, CTurnNumber(0), map.get(), 1));
  CKelmoraID looter;
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
    if (std::find(before.begin(), before.end(), *it) == before.end())
      looter = *it;
  ASSERT_TRUE(ApplyChangeStackOwner(looter, &human, map.get(), 1));
  CKelUnitGroup::IdSet guards;
  GetUnitGroup(map.get(), ruin)->CollectUnitIds(&guards);
  ASSERT_FALSE(guards.IsEmpty());
  for (const CKelmoraID& guard : guards)
    ASSERT_TRUE(ApplyChangeUnitHP(
        guard, (guard == *guards.begin() ? 1 : 0) - FindObjectAs<CKelUnit>(map.get(), &guard)->GetHp(),
        map.get(), 1));
  const std::string arranged = (m_dir / "Round Trip.sg").string();
  {
    CKelStreamEnvFile env(arranged.c_str(), map->GetScenarioId(),
                          static_cast<const void*>(description.data()));
    ASSERT_TRUE(map->Stream(&env)) << (env.GetError() != nullptr ? env.GetError() : "");
  }

  CGameHarness game;
  ASSERT_TRUE(game.Start(
      new CKelServerBuilderFull(arranged.c_str(), kComputerGameCampaign, 1, true, false, false, 1)))
      << ServerTail();
  ASSERT_TRUE(game.EnterAsWarrior());
  ASSERT_TRUE(game.Settle());

  const IKelmoraObjectMap& shown = game.GetClient()->GetDataCache()->GetObjects();
  for (const auto& [id, name] : names)
  {
    const CKelVillage* village = FindObjectAs<CKelVillage>(&shown, &id);
    ASSERT_NE(village, nullptr);
    EXPECT_EQ(std::string(village->GetName()), name);
  }

  AnswerBattlesWithAttacks(game, human);
  const long ended = CountBattleEnds(game);
  CStackBattleMsg attack(looter, ruin);
  ASSERT_TRUE(game.SendToServer(attack));
  ASSERT_TRUE(game.PumpUntil([&] { return CountBattleEnds(game) > ended; })) << ServerTail();
  ASSERT_TRUE(game.Settle());
  std::vector<CKelmoraID> carried;
  const CKelStack* stack = FindObjectAs<CKelStack>(&shown, &looter);
  ASSERT_NE(stack, nullptr) << "the looter fell";
  for (int i = 0; stack->GetInventory() != nullptr && i < stack->GetInventory()->GetItemCount(); ++i)
    if (const CKelItem* item = FindObjectAs<CKelItem>(&shown, stack->GetInventory()->GetItemAt(i)))
      carried.push_back(*item->GetItemType());
  EXPECT_EQ(carried, std::vector<CKelmoraID>{prizeType}) << "the looter did not receive the prize";
}

// What is wrong with the undead player that the editor's add-player tool
// added, as the game's server holds it: a player of the game with a lord
// of its race and its capital; empty when all is sound.
std::string AddedPlayerFault(CKelServerLogic* logic)
{
  const CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelPlayer* undead = FindPlayerByRace(LRaceCategory::L_UNDEAD, map);
  if (undead == nullptr)
    return "the game has no undead player";
  bool plays = false;
  for (int i = 0; i < logic->GetPlayerSlotCount(); ++i)
    plays = plays || logic->GetPlayerSlot(i)->playerId == *undead->GetId();
  if (!plays)
    return "the undead player has no place in the game";
  const TLordType* lord = GetPlayerLordType(undead);
  if (lord == nullptr || lord->GetRace() == nullptr || !(*lord->GetRace() == *undead->GetRaceId()))
    return "the undead player has no lord of its race";
  const CCapital* capital = FindRaceCapital(LRaceCategory::L_UNDEAD, map);
  if (capital == nullptr || capital->GetOwnerId() == nullptr || !(*capital->GetOwnerId() == *undead->GetId()))
    return "the undead player holds no capital";
  return "";
}

// Whether a stack of the player stands on the fortification's footprint or
// beside it: where it stood to occupy it.
bool PlayerStandsAt(const CKelmoraScenarioMap& map, const CKelmoraID& player, const CFortification& place)
{
  const MapPosition& at = *place.GetPosition();
  const MapSize& size = *place.GetSize();
  for (const CKelStack* stack : AllOf<CKelStack>(map))
  {
    const MapPosition& cell = *stack->GetPosition();
    if (stack->GetOwnerId() != nullptr && *stack->GetOwnerId() == player && cell.x >= at.x - 1 &&
        cell.x <= at.x + size.width && cell.y >= at.y - 1 && cell.y <= at.y + size.height)
      return true;
  }
  return false;
}

// How the winner won: by occupying the objective's village, or another
// player's capital (which wins the game too); the game ends before the
// owner changes, so a stack of the winner stands there or beside it. Empty
// when neither.
std::string WinnerHolds(CKelServerLogic* logic)
{
  const CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelmoraID* winner = logic->GetWinner();
  const CKelMission* mission = GetMission(map);
  const CKelPlayer* owner = winner != nullptr ? FindObjectAs<CKelPlayer>(map, winner) : nullptr;
  if (owner == nullptr || mission == nullptr)
    return "";
  for (const CFortification* place : AllOf<CFortification>(*map))
  {
    const bool theirs = place->GetOwnerId() != nullptr && *place->GetOwnerId() == *winner;
    if (!theirs && PlayerStandsAt(*map, *winner, *place))
    {
      if (mission->IsObjectiveObject(place->GetId()))
        return std::string("occupying the objective's village ") + place->GetName();
      if (dynamic_cast<const CCapital*>(place) != nullptr)
        return "occupying another player's capital";
    }
  }
  return "";
}

// The exported scenario loads in the game's server, where the undead player
// that the add-player tool added plays with its lord from its capital, and
// computer players play it to its end: a player meets the objective (or
// takes another's capital), or the game runs sixty turns, without a stall
// or a failed action.
TEST_F(EditorRoundTrip, ScenarioMadeInTheEditorIsPlayedToItsEnd)
{
  const std::string path = RoundTripFile();
  if (path.empty() || !std::filesystem::exists(path))
    GTEST_SKIP() << "no scenario of the round-trip scene";
  CGameHarness game;
  StartAndLeave(game, path, true);
  EXPECT_EQ(OnServer<std::string>(game, [&] { return AddedPlayerFault(Logic(game)); }), "");
  const int turn = RunUntil(game, 60, true);
  const bool won = OnServer<bool>(game, [&] { return Logic(game)->GetWinner() != nullptr; });
  const std::string how = OnServer<std::string>(game, [&] { return WinnerHolds(Logic(game)); });
  EXPECT_TRUE(won || turn >= 60) << "the game ended in turn " << turn << "\n" << ServerTail();
  EXPECT_TRUE(!won || !how.empty()) << "the winner took neither the objective nor a capital";
  EXPECT_TRUE(FailedActions().empty()) << ServerTail();
  std::printf("the editor's scenario: %s in turn %d%s\n", won ? "won" : "played", turn,
              won ? (" by " + how).c_str() : "");
}
}
