/*
 * Finds the words for a player or an event and fills them into interface texts through ViewText,
 * which replaces the %...% marks. The lookups of name, race and description turn a missing object
 * or a null string into an empty string, so the functions built on them need no checks of their
 * own. AllianceNoticeFor pairs a text id with its sound, so that the two stay matched.
 */
#include "Popups/Diplomacy/Rules/DiploTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Races/CRaceLeaderNames.h"
#include "Data/Races/TRaceType.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Texts/GameTextIds.h"

#include <cstring>

std::string DiploPlayerName(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  const CKelPlayer* found = FindObjectAs<CKelPlayer>(map, &player);
  // The null check on the name matters because a std::string must not be built from a null
  // pointer.
  return found != nullptr && found->GetName() != nullptr ? found->GetName() : "";
}

std::string DiploRaceName(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  const TRaceType* race = GetPlayerRaceType(FindObjectAs<CKelPlayer>(map, &player));
  return race != nullptr && race->GetName() != nullptr ? race->GetName() : "";
}

namespace
{
// The realm's herald: a description that is one of the race's leader names.
constexpr const char* kHeraldLine = "X005TA0790"; // %NAME%

bool IsLeaderName(const TRaceType* race, const char* text)
{
  // Without a race the names stay null and the loop condition ends before the first call.
  const CRaceLeaderNames* names = race != nullptr ? &race->GetLeaderNames() : nullptr;
  for (int index = 0; names != nullptr && index < names->GetCount(); ++index)
    if (const char* name = names->GetName(index); name != nullptr && std::strcmp(name, text) == 0)
      return true;
  return false;
}
}

std::string DiploDescription(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  const CKelPlayer* found = FindObjectAs<CKelPlayer>(map, &player);
  const char* text = found != nullptr ? found->GetDescription() : nullptr;
  if (text == nullptr || text[0] == 0)
    return "";
  // Compared by strcmp with the names of the player's own race, so only an exact match becomes the
  // sentence; other descriptions are returned unchanged.
  if (IsLeaderName(GetPlayerRaceType(found), text))
    return ViewText(kHeraldLine, {{"%NAME%", text}});
  return text;
}

std::string DiploPlayerText(const char* textId, const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  return ViewText(textId,
                  {{"%PLAYER%", DiploPlayerName(map, player)}, {"%RACE%", DiploRaceName(map, player)}});
}

AllianceNotice AllianceNoticeFor(bool isAnswer, bool accepted)
{
  // A break carries no answer, so accepted is not looked at.
  if (!isAnswer)
    return {"X005TA0291", SoundEffect::kBrokenAlliance};
  return accepted ? AllianceNotice{"X005TA0290", SoundEffect::kAlliance}
                  : AllianceNotice{"X005TA0300", SoundEffect::kRefusedAlliance};
}

std::string TradeAnswerText(const std::string& buyerName, bool accepted)
{
  return ViewText(TextId::kPlayerLine, {{"%PLAYER%", buyerName}}) +
         ViewText(accepted ? "X005TA0038" : "X005TA0037");
}
