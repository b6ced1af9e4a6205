/*
 * Turns words typed into the chat into immediate changes of the scenario. A text is looked up in
 * one fixed table, and the entry's effect is called with the server logic and the player. Most
 * effects collect the player's stacks or units, change them through the visitors, gather the ids
 * they touched and pass these to a shared announcement. The win and lose words instead end the
 * game, and only for the player at the host machine.
 */
#include "Server/Actions/Codes/ChatCodes.h"

#include "Base/CCurrency.h"
#include "Client/Commands/CCmdCheatMsg.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"
#include "Scenario/Visitors/Players/CVisitorPlayerChangeBuildingConstruction.h"
#include "Scenario/Visitors/Players/CVisitorPlayerDelSpy.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Scenario/Visitors/Stacks/CVisitorInvisibleStack.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"
#include "Scenario/Visitors/Units/CVisitorReviveUnit.h"
#include "Server/Actions/ActionCommands.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Logic/PlayerSlot.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/UnitLookups.h"

#include <functional>
#include <strings.h>
#include <vector>

namespace
{
// The amount given for each kind of currency, not a total over all kinds.
constexpr int kFullBank = 5000;
constexpr int kHealing = 1000;
// The peace and alliance words both pass this value and differ only in the alliance flag.
constexpr int kPeace = 100;
constexpr int kWar = 0;

using Effect = std::function<bool(CKelServerLogic*, const CKelmoraID&)>;

// The word points to a string literal, so the entry owns no text.
struct ChatCode
{
  const char* word;
  Effect effect;
};

const std::vector<ChatCode>& Codes()
{
  // Built once, on the first lookup, and kept until the program ends, so pointers to entries stay
  // valid. Functions with the right signature are listed directly; lambdas supply the extra
  // arguments of the others. The relation words ignore the player, as they act on all races.
  static const std::vector<ChatCode> codes = {
      {"TOSSCOINSUP", CheatFillBank},
      {"RUNFARNOW", CheatRestoreMovement},
      {"GROWMIGHTYARMS", CheatAddHitPoints},
      {"RISEUPAGAINTODAYPLZ", CheatReviveUnits},
      {"IAMTHEGREATESTX", CheatWinScenario},
      {"SADLYDEFEATED", CheatLoseScenario},
      {"LIFTTHEVEILZZ", [](CKelServerLogic* l, const CKelmoraID& p) { return CheatSetMapFog(l, p, false); }},
      {"DARKNESSFALLSONMAPSXX",
       [](CKelServerLogic* l, const CKelmoraID& p) { return CheatSetMapFog(l, p, true); }},
      {"WATCHINGTHEMALLDAYS", CheatSpyOnAll},
      {"RAISEMORETOWERSNW", CheatAllowBuilding},
      {"PEACEFORMANKX", [](CKelServerLogic* l, const CKelmoraID&)
       { return SetAllRelations(l, l->GetScenarioMap(), kPeace, false); }},
      {"WARFAREWITHALLTRIBES", [](CKelServerLogic* l, const CKelmoraID&)
       { return SetAllRelations(l, l->GetScenarioMap(), kWar, false); }},
      {"ALLYWITH?", [](CKelServerLogic* l, const CKelmoraID&)
       { return SetAllRelations(l, l->GetScenarioMap(), kPeace, true); }},
      {"LEVELSKIP", CheatLevelUpUnits},
      {"VANISHFROMSIGHT", CheatHideStacks},
  };
  return codes;
}

const ChatCode* FindCode(const char* text)
{
  if (text == nullptr)
  {
    return nullptr;
  }
  for (const ChatCode& code : Codes())
  {
    // Compares the whole text without regard to case: "levelskip" matches, but the same word with
    // a space after it does not.
    if (strcasecmp(code.word, text) == 0)
    {
      return &code;
    }
  }
  return nullptr;
}

// The command that tells every player of the effect, naming the changed
// objects, then their refresh.
bool Announce(CKelServerLogic* logic, const ChangedIds& changed)
{
  // An empty set is announced too, and the result is true either way. A unit code typed by a
  // player without stacks therefore still counts as run.
  CCmdCheatMsg announcement;
  announcement.AddObjects(changed, true);
  logic->SendToPlayers(announcement);
  logic->SendRefresh(changed, 0);
  return true;
}

// Returns copies of the ids, so callers can change the stacks while they walk the result.
std::vector<CKelmoraID> PlayerStacks(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  std::vector<CKelmoraID> stacks;
  const CKelStackList* list = GetStackList(map);
  if (list == nullptr)
  {
    return stacks;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const CKelmoraID id = *it;
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
    // Ids that do not lead to a stack are left out here, which is why callers look up the returned
    // ids without testing for null.
    if (stack != nullptr && CKelmoraID::Equal(stack->GetOwnerId(), &player))
    {
      stacks.push_back(id);
    }
  }
  return stacks;
}

// Goes through the player's stacks, so units outside any stack are not reached by the unit codes.
std::vector<CKelmoraID> PlayerUnits(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  std::vector<CKelmoraID> units;
  for (const CKelmoraID& stack : PlayerStacks(map, player))
  {
    const CKelUnitGroup* group = GetUnitGroup(map, stack);
    // The null test sits in the loop condition, so a stack without a group simply adds nothing.
    for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
    {
      if (const CKelmoraID* unit = group->GetUnitId(i))
      {
        units.push_back(*unit);
      }
    }
  }
  return units;
}

// Runs the change on each of the player's units it chooses; announces them.
bool ChangeUnits(CKelServerLogic* logic, const CKelmoraID& player,
                 const std::function<bool(CKelmoraScenarioMap*, const CKelUnit&)>& change)
{
  // The callback applies the change itself and returns whether it did. Only units for which it
  // returns true are named to the clients, so a callback that skips a unit must return false.
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  ChangedIds changed;
  for (const CKelmoraID& id : PlayerUnits(map, player))
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &id);
    if (unit != nullptr && change(map, *unit))
    {
      changed.Insert(id);
    }
  }
  return Announce(logic, changed);
}

bool CanCheatLevelUp(const IKelmoraObjectMap* map, const CKelUnit& unit)
{
  IUsUnit* type = unit.GetUnitType();
  if (type == nullptr || CastToNoble(type) != nullptr || CastToSummon(type) != nullptr)
  {
    return false;
  }
  // Units that are not stack leaders have no level limit here.
  if (CastToStackLeader(type) == nullptr)
  {
    return true;
  }
  const IUsSoldier* soldier = GetUnitSoldier(&unit);
  const CScenarioInfo* info = GetScenarioInfo(map);
  // The scenario's limit is exclusive: with a highest leader level of 5, a leader at 4 passes and
  // one at 5 does not.
  return soldier != nullptr && info != nullptr && soldier->GetLevel() < info->GetMaxLeaderLevel();
}

// If two players share a race, only the first in the list is found. Without a match the result is
// a default id, which callers have to test for.
CKelmoraID FirstPlayerOfRace(const IKelmoraObjectMap* map, const LRaceCategory& race)
{
  const CKelPlayerList* players = GetPlayerList(map);
  if (players == nullptr)
  {
    return CKelmoraID();
  }
  for (const CKelmoraID& id : *players)
  {
    const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &id);
    if (player != nullptr && player->GetRaceCategory() != nullptr && *player->GetRaceCategory() == race)
    {
      return id;
    }
  }
  return CKelmoraID();
}

// The player of the host's slot: the person at this machine, whichever
// slot the scenario's race order gave it (a campaign's next chapter may
// list the computer lords first).
const CKelmoraID* HostPlayer(CKelServerLogic* logic)
{
  const PlayerSlot* slot = logic->FindSlotByClient(logic->GetHostClient());
  return slot != nullptr ? &slot->playerId : nullptr;
}

// The first slot's player other than the given one.
const CKelmoraID* FirstOtherPlayer(CKelServerLogic* logic, const CKelmoraID& player)
{
  // Null when the slots hold no player but the given one.
  for (int index = 0; index < logic->GetPlayerSlotCount(); ++index)
  {
    const CKelmoraID& other = logic->GetPlayerSlot(index)->playerId;
    if (other != player)
    {
      return &other;
    }
  }
  return nullptr;
}

// The host's player wins, or loses to the first other player.
bool EndGameBy(CKelServerLogic* logic, const CKelmoraID& player, bool win)
{
  const CKelmoraID* host = HostPlayer(logic);
  // With the host's player in the first slot and another in the second, winning picks the first
  // and losing picks the second. If the word comes from the second player, there is no winner.
  const CKelmoraID* winner = host == nullptr || *host != player ? nullptr
                             : win                              ? host
                                                                : FirstOtherPlayer(logic, player);
  // Without a winner the word has no effect and no command is sent, but it still counts as
  // handled.
  if (winner == nullptr)
  {
    return true;
  }
  // The pointer leads into a player slot, so the id is copied before the game is ended.
  const CKelmoraID decided = *winner;
  // No objects are named and no refresh follows, because nothing on the map has changed.
  CCmdCheatMsg announcement;
  logic->SendToPlayers(announcement);
  logic->EndGame(decided);
  return true;
}
}

// Uses the same lookup as running a code, so the two agree on what a code word is; nothing is
// changed by asking.
bool IsChatCheatCode(const char* text)
{
  return FindCode(text) != nullptr;
}

bool ApplyChatCheatCode(CKelServerLogic* logic, const char* text, const CKelmoraID& player)
{
  const ChatCode* code = FindCode(text);
  // The effects in the table all return true, so false means that the text is not a code word.
  return code != nullptr && code->effect(logic, player);
}

bool CheatFillBank(CKelServerLogic* logic, const CKelmoraID& player)
{
  CCurrency bank;
  bank.Clear();
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    // The visitor gets a complete bank with 5000 of each kind, and not the difference from what
    // the player has.
    bank.Set(kind, kFullBank);
  }
  ApplyChangePlayerBank(player, bank, logic->GetScenarioMap(), 1);
  ChangedIds changed;
  changed.Insert(player);
  return Announce(logic, changed);
}

bool CheatRestoreMovement(CKelServerLogic* logic, const CKelmoraID& player)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  ChangedIds changed;
  for (const CKelmoraID& id : PlayerStacks(map, player))
  {
    // Used without a null test because the list above holds only ids that led to a stack.
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
    ApplyChangeStackMoveAllowance(id, stack->GetMovement() - stack->GetLeaderMoveAllowance(map), map, 1);
    changed.Insert(id);
  }
  return Announce(logic, changed);
}

bool CheatAddHitPoints(CKelServerLogic* logic, const CKelmoraID& player)
{
  return ChangeUnits(logic, player,
                     [](CKelmoraScenarioMap* map, const CKelUnit& unit)
                     {
                       // Health is not looked at here, so units that are not wounded are passed on
                       // and announced as well.
                       ApplyChangeUnitHP(*unit.GetId(), kHealing, map, 1);
                       return true;
                     });
}

bool CheatReviveUnits(CKelServerLogic* logic, const CKelmoraID& player)
{
  return ChangeUnits(logic, player,
                     [](CKelmoraScenarioMap* map, const CKelUnit& unit)
                     {
                       // Living units are skipped and stay out of the announcement.
                       if (unit.IsAlive())
                       {
                         return false;
                       }
                       ApplyReviveUnit(*unit.GetId(), map, 1);
                       return true;
                     });
}

bool CheatWinScenario(CKelServerLogic* logic, const CKelmoraID& player)
{
  return EndGameBy(logic, player, true);
}

bool CheatLoseScenario(CKelServerLogic* logic, const CKelmoraID& player)
{
  return EndGameBy(logic, player, false);
}

bool CheatSetMapFog(CKelServerLogic* logic, const CKelmoraID& player, bool fog)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CScenarioInfo* info = GetScenarioInfo(map);
  // Without scenario information the size is 0 and the rectangle has no extent. A map of size 48
  // gives a rectangle from 0, 0 to 48, 48.
  const int size = info != nullptr ? info->GetMapSize() : 0;
  SetFogRectangle(map, player, fog, MapRect{0, 0, size, size}, 0);
  ChangedIds changed;
  // The player's fog is what changed, so it is named in the announcement instead of the map.
  AddPlayerFog(map, player, &changed);
  return Announce(logic, changed);
}

bool CheatSpyOnAll(CKelServerLogic* logic, const CKelmoraID& player)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CKelPlayer* spy = FindObjectAs<CKelPlayer>(map, &player);
  const CKelPlayerList* players = GetPlayerList(map);
  if (spy != nullptr && players != nullptr)
  {
    for (const CKelmoraID& other : *players)
    {
      // Skips the player and those already spied on, so typing the word again adds no second spy.
      if (other != player && !spy->HasSpy(other))
      {
        ApplyPlayerAddSpy(player, other, map, 1);
      }
    }
  }
  ChangedIds changed;
  // Only the spying player is named; the players spied on are not.
  changed.Insert(player);
  return Announce(logic, changed);
}

bool CheatAllowBuilding(CKelServerLogic* logic, const CKelmoraID& player)
{
  // The turn passed on is fixed at 0, whatever turn the scenario has reached.
  ApplyPlayerChangeBuildingConstruction(player, CTurnNumber(0), logic->GetScenarioMap(), 1);
  ChangedIds changed;
  changed.Insert(player);
  return Announce(logic, changed);
}

bool CheatLevelUpUnits(CKelServerLogic* logic, const CKelmoraID& player)
{
  return ChangeUnits(logic, player,
                     [](CKelmoraScenarioMap* map, const CKelUnit& unit)
                     {
                       const IUsSoldier* soldier = GetUnitSoldier(&unit);
                       // The soldier is needed for the sum below, so a unit without one is skipped
                       // before the level rule is asked.
                       if (soldier == nullptr || !CanCheatLevelUp(map, unit))
                       {
                         return false;
                       }
                       // Brings the unit to one point short of the next level and does not raise
                       // the level itself. With 500 needed and 120 gained, the change is 500 - 120
                       // - 1 = 379, which makes 499; typed again, the change is 0.
                       ApplyChangeUnitXP(*unit.GetId(), soldier->GetXpNext() - unit.GetXp() - 1, map, 1);
                       return true;
                     });
}

bool CheatHideStacks(CKelServerLogic* logic, const CKelmoraID& player)
{
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  ChangedIds changed;
  for (const CKelmoraID& id : PlayerStacks(map, player))
  {
    // Stacks that are already invisible are neither changed nor announced.
    if (!FindObjectAs<CKelStack>(map, &id)->IsInvisible())
    {
      ApplyInvisibleStack(id, true, map, 1);
      changed.Insert(id);
    }
  }
  return Announce(logic, changed);
}

bool SetAllRelations(CKelServerLogic* logic, const IKelmoraObjectMap* /*map*/, int relation, bool alliance)
{
  // The map for reading and changing comes from the logic; the map parameter is not used.
  CKelmoraScenarioMap* map = logic->GetScenarioMap();
  const CScenarioInfo* info = GetScenarioInfo(map);
  ChangedIds changed;
  // Without scenario information the race list is empty, both loops do nothing, and only the
  // diplomacy container is announced.
  const CScenarioInfo::RaceOrder races = info != nullptr ? info->GetRaceOrder() : CScenarioInfo::RaceOrder();
  for (const LRaceCategory& raceA : races)
  {
    const CKelmoraID a = FirstPlayerOfRace(map, raceA);
    if (a.IsValid())
    {
      changed.Insert(a);
    }
    for (const LRaceCategory& raceB : races)
    {
      // A race has no relation with itself. Three races give six passes beyond this test, since
      // each pair is set once in each direction.
      if (raceB == raceA)
      {
        continue;
      }
      const CKelmoraID b = FirstPlayerOfRace(map, raceB);
      ApplyDiploCurrent(a, b, relation, map, 1);
      ApplyDiploAlliance(a, b, alliance, map, 1);
      const CKelPlayer* spy = FindObjectAs<CKelPlayer>(map, &a);
      // Peace and war words both take the spies away, because neither sets the alliance flag. The
      // spy of the first player on the second goes here; the opposite one goes when the pair comes
      // up in reverse.
      if (!alliance && spy != nullptr && spy->HasSpy(b))
      {
        ApplyPlayerDelSpy(a, b, map, 1);
      }
    }
  }
  // Relations are refreshed through this container, in addition to the players gathered above.
  AddContainer(map, CKelmoraScenario::DIPLO, &changed);
  return Announce(logic, changed);
}
