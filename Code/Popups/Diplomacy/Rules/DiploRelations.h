#pragma once

#include "Base/CKelmoraID.h"

#include <string>
#include <vector>

class IKelmoraObjectMap;

// How the diplomacy screen reads and shows the relations between players.

// The pictures of one relation: the war lamp, the peace lamp and the arrow
// of its last change.
struct RelationLamps
{
  const char* war = nullptr;
  const char* peace = nullptr;
  const char* trend = nullptr;
};
RelationLamps RelationLampsFor(int relation, int trend);

// The text of one line of the information text: war, neutral, allied and
// peace, tested in that order (war wins over an alliance); null when the
// relation fits none of them.
const char* RelationTextId(int relation, bool allied);

// Which of the screen's five diplomacy buttons may be pressed.
struct DiploButtons
{
  bool tradeItem = false;
  bool tradeSpell = false;
  bool giveResources = false;
  bool proposeAlliance = false;
  bool breakAlliance = false;
  bool operator==(const DiploButtons&) const = default;
};
// Nothing for the player's own realm; otherwise trades and gifts, and the
// one alliance button that fits: an alliance is proposed at peace only.
DiploButtons DiploButtonsFor(bool ownRealm, bool allied, bool atPeace);

// The players of the scenario as the screen lists them: the local player
// first, then the others in the scenario's race order, four at most.
std::vector<CKelmoraID> DiploPlayerOrder(const IKelmoraObjectMap* map, const CKelmoraID& local);

// The current relation of two players (0..100) and its last change.
int DiploRelation(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b);
int DiploTrend(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b);
bool DiploAllied(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b);
// Peace needs the relation above the neutral threshold.
bool DiploAtPeace(const IKelmoraObjectMap* map, const CKelmoraID& a, const CKelmoraID& b);

// The information text on the selected player of the list: name, race,
// one line on the relation with each other listed player, and the player's
// description.
std::string DiploInfoText(const IKelmoraObjectMap* map, const std::vector<CKelmoraID>& players,
                          std::size_t selected);
