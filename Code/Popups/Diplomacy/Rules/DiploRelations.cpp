/*
 * Turns the relations between players into what the diplomacy screen shows: pictures, text ids,
 * button states, the order of the players and the information text. DiploPlayerOrder gives the
 * list, and an index into that list selects the subject of DiploInfoText. For each other listed
 * player that function reads DiploRelation and DiploAllied and lets RelationTextId choose the
 * line. Nothing is stored here; the results follow from the map and the arguments.
 */
#include "Popups/Diplomacy/Rules/DiploRelations.h"

#include "Base/Strings/TextHelpers.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Relations.h"

namespace
{
constexpr std::size_t kDiploPlayerSlots = 4;
}

RelationLamps RelationLampsFor(int relation, int trend)
{
  RelationLamps lamps;
  // War and peace are tested separately, so a relation that is neither gets the D picture for both
  // lamps.
  lamps.war = IsRelationWar(relation) ? "DIPLB06C" : "DIPLB06D";
  lamps.peace = IsRelationPeace(relation) ? "DIPLB07C" : "DIPLB07D";
  // Only the sign of the trend counts: -1 and -20 give the same arrow.
  lamps.trend = trend < 0 ? "DIPLB08L" : (trend == 0 ? "DIPLB08N" : "DIPLB08R");
  return lamps;
}

const char* RelationTextId(int relation, bool allied)
{
  if (IsRelationWar(relation))
    return "X005TA0374";
  if (IsRelationNeutral(relation))
    return "X005TA0375";
  // Tested before peace, so allies at peace read as allied; allies whose relation is only neutral
  // have already returned the neutral text.
  if (allied)
    return "X005TA0376";
  if (IsRelationPeace(relation))
    return "X005TA0373";
  return nullptr;
}

DiploButtons DiploButtonsFor(bool ownRealm, bool allied, bool atPeace)
{
  DiploButtons buttons;
  if (ownRealm)
    return buttons;
  buttons.tradeItem = true;
  buttons.tradeSpell = true;
  buttons.giveResources = true;
  // Only a player at peace may be asked: the button of a proposal that is
  // bound to be refused stays grey.
  buttons.proposeAlliance = !allied && atPeace;
  // Does not depend on peace: an alliance can be broken at any relation, while players neither
  // allied nor at peace get neither alliance button.
  buttons.breakAlliance = allied;
  return buttons;
}

std::vector<CKelmoraID> DiploPlayerOrder(const IKelmoraObjectMap* map, const CKelmoraID& local)
{
  std::vector<CKelmoraID> players;
  const CScenarioInfo* info = GetScenarioInfo(map);
  if (info == nullptr)
    return players;
  // The local player is held back and put in front after the loop, so the others keep the race
  // order. If the loop does not meet the local player, it is not added.
  bool localFound = false;
  for (const LRaceCategory& race : info->GetRaceOrder())
  {
    const CKelPlayer* player = FindPlayerByRace(race, map);
    if (player == nullptr || player->GetId() == nullptr)
      continue;
    if (*player->GetId() == local)
      localFound = true;
    else
      players.push_back(*player->GetId());
  }
  if (localFound)
    players.insert(players.begin(), local);
  // The cut comes after the insertion, so the local player is never the one dropped; with five
  // players the last in race order goes.
  if (players.size() > kDiploPlayerSlots)
    players.resize(kDiploPlayerSlots);
  return players;
}

int DiploRelation(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b)
{
  return GetPlayersRelation(map, a, b);
}

int DiploTrend(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b)
{
  const LRaceCategory* raceA = GetPlayerRaceCategory(a, map);
  const LRaceCategory* raceB = GetPlayerRaceCategory(b, map);
  // The change is looked up by race, not by player; an unknown race gives 0, which shows as no
  // change.
  if (raceA == nullptr || raceB == nullptr)
    return 0;
  return GetRelationChange(map, *raceA, *raceB);
}

bool DiploAllied(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b)
{
  return ArePlayersAllied(map, &a, &b);
}

bool DiploAtPeace(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b)
{
  return IsRelationPeace(DiploRelation(map, a, b));
}

std::string DiploInfoText(const IKelmoraObjectMap* map, const std::vector<CKelmoraID>& players,
                          std::size_t selected)
{
  // Covers the empty list too, where even index 0 is out of range.
  if (selected >= players.size())
    return {};
  const CKelmoraID& subject = players[selected];
  std::string text = DiploPlayerName(map, subject);
  text += EndLine().c_str();
  text += ViewText("X005TA0314", {{"%RACE%", DiploRaceName(map, subject)}});
  text += EndLine().c_str();
  text += EndLine().c_str();
  for (std::size_t n = 0; n < players.size(); ++n)
  {
    if (n == selected)
      continue;
    const char* line =
        RelationTextId(DiploRelation(map, subject, players[n]), DiploAllied(map, subject, players[n]));
    // A relation that fits no text adds no words, but its line break still follows and leaves an
    // empty line.
    if (line != nullptr)
      text += ViewText(line, {{"%RACE%", DiploPlayerName(map, players[n])}});
    text += EndLine().c_str();
  }
  text += EndLine().c_str();
  text += DiploDescription(map, subject);
  return text;
}
