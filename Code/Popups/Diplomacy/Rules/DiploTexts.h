#pragma once

#include "Sound/SoundEffect.h"
#include "Strategic/Views/ViewTexts.h"

#include <string>

class CKelmoraID;
class IKelmoraObjectMap;

// The words of diplomacy: the players' names and races, and what the
// answers say (over the interface texts of `ViewText`).

// The player's name; empty for no player.
std::string DiploPlayerName(const IKelmoraObjectMap* map, const CKelmoraID& player);
// The name of the race of the player's lord; empty when unknown.
std::string DiploRaceName(const IKelmoraObjectMap* map, const CKelmoraID& player);
// The player's description. A game that begins gives each realm a name
// from its race's leader names as its description (its herald's): such a
// name is told in a sentence; empty for no player.
std::string DiploDescription(const IKelmoraObjectMap* map, const CKelmoraID& player);
// The text with "%PLAYER%" and "%RACE%" of the player.
std::string DiploPlayerText(const char* textId, const IKelmoraObjectMap* map, const CKelmoraID& player);

// What the other side's answer to an alliance, or its break, tells.
struct AllianceNotice
{
  const char* textId = nullptr;
  SoundEffect sound = SoundEffect::kAlliance;
};
AllianceNotice AllianceNoticeFor(bool isAnswer, bool accepted);

// The answer to a trade offer: the buyer's name, then whether the offer was
// taken, joined as they stand.
std::string TradeAnswerText(const std::string& buyerName, bool accepted);
