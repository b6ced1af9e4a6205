/*
 * Compares the texts a scenario tells its player with the objects on its map, by searching for
 * names without regard to case. FindStoryFaults gathers the briefing, the victory text and the
 * hints once, checks whom the briefing addresses, and then runs the one check that fits the
 * mission's objective category. Each check resolves the objective id itself and appends its
 * findings to the shared vector. Without scenario info or a mission there is nothing to compare,
 * and the result is empty.
 */
#include "Content/Check/StoryObjects.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"

#include <algorithm>
#include <cctype>

namespace
{
// The text is copied into the returned string, so it does not depend on the local buffer. A null
// id gives an empty text.
std::string StoryIdText(const CKelmoraID* id)
{
  char text[16];
  return id != nullptr ? id->ToString(text) : "";
}

std::string Lowered(std::string text)
{
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which bytes of accented letters can be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return text;
}

// A plain substring search, so a name also counts when it is part of a longer word. An empty name
// is never found, although find would report it at position 0; a missing name therefore leads to a
// finding in the callers.
bool Names(const std::string& text, const std::string& name)
{
  return !name.empty() && Lowered(text).find(Lowered(name)) != std::string::npos;
}

// The English hints of the scenario, one after another.
std::string HintsText(const CKelmoraScenarioMap& map)
{
  std::string hints;
  const CScenarioHintList* list = GetScenarioHintList(&map);
  if (list == nullptr)
  {
    return hints;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const CScenarioHint* hint = FindObjectAs<CScenarioHint>(&map, &*it);
    // The line break keeps the end of one hint and the start of the next from forming a name
    // together.
    hints += std::string(hint != nullptr ? hint->GetText() : "") + "\n";
  }
  return hints;
}

// The words by which a story names a race's people.
std::vector<std::string> RaceWords(const LRaceCategory* race)
{
  // No words means that CheckWarBand finds none of them in the briefing, so an owner without a
  // race is reported.
  if (race == nullptr)
  {
    return {};
  }
  if (*race == LRaceCategory::L_HUMAN)
  {
    return {"Crown"};
  }
  if (*race == LRaceCategory::L_DWARF)
  {
    return {"Holds", "dwarves"};
  }
  if (*race == LRaceCategory::L_HERETIC)
  {
    return {"Covenant", "heretic"};
  }
  // Every race not tested above gets these words, so a further race needs its own branch before
  // this line.
  return {"Pale Court", "the dead"};
}

void CheckWarBand(const CKelmoraScenarioMap& map, const CKelmoraID& target, const std::string& briefing,
                  std::vector<std::string>& findings)
{
  const CKelStack* band = FindObjectAs<CKelStack>(&map, &target);
  // An objective that is no stack is passed over here without a finding.
  if (band == nullptr)
  {
    return;
  }
  const CKelPlayer* owner = FindObjectAs<CKelPlayer>(&map, band->GetOwnerId());
  if (owner == nullptr)
  {
    findings.push_back("the war band " + StoryIdText(&target) +
                       " is led by no lord, though the briefing names its people");
    return;
  }
  const std::vector<std::string> words = RaceWords(owner->GetRaceCategory());
  // One of the race's words is enough: for a dwarf owner either "Holds" or "dwarves" in the
  // briefing satisfies the check.
  if (std::none_of(words.begin(), words.end(),
                   [&](const std::string& word) { return Names(briefing, word); }))
  {
    findings.push_back("the war band " + StoryIdText(&target) + " belongs to " + owner->GetName() +
                       ", whose people the briefing does not name");
  }
}

void CheckVillage(const CKelmoraScenarioMap& map, const CKelmoraID& target, const CScenarioText& briefing,
                  const std::string& hints, std::vector<std::string>& findings)
{
  const CFortification* village = FindObjectAs<CFortification>(&map, &target);
  const CScenarioText* name = village != nullptr ? village->GetNameText() : nullptr;
  if (name == nullptr)
  {
    return;
  }
  // Each pair holds the village's name and the briefing in the same language, so a German name is
  // sought only in the German briefing. The pointers refer to texts owned by the map's objects and
  // are used only within this call.
  const std::pair<const easy_string*, const easy_string*> languages[] = {
      {&name->English(), &briefing.English()},
      {&name->German(), &briefing.German()},
      {&name->French(), &briefing.French()}};
  for (const auto& [own, told] : languages)
  {
    if (!Names(told->c_str(), own->c_str()))
    {
      findings.push_back("the briefing does not name the village to occupy, " + std::string(own->c_str()));
    }
  }
  // The hints are compared with the English name alone, so this adds at most one finding beside
  // the three the loop can add.
  if (!Names(hints, name->English().c_str()))
  {
    findings.push_back("no hint names the village to occupy, " + std::string(name->English().c_str()));
  }
}

void CheckRuin(const CKelmoraScenarioMap& map, const CKelmoraID& target, const std::string& story,
               const std::string& hints, std::vector<std::string>& findings)
{
  const CKelRuin* ruin = FindObjectAs<CKelRuin>(&map, &target);
  if (ruin == nullptr)
  {
    return;
  }
  // A ruin without a title gets an empty one, which Names never finds, so the missing hint is
  // reported with no name behind it.
  const std::string title = ruin->GetTitleText() != nullptr ? ruin->GetTitleText()->English().c_str() : "";
  if (!Names(hints, title))
  {
    findings.push_back("no hint names the ruin to loot, " + title);
  }
  const CKelItem* item = FindObjectAs<CKelItem>(&map, ruin->GetItemId());
  const CGlobalData* data = CGlobalData::Get();
  // The item's type is looked up in the global data, which must be loaded. If any link of the
  // chain is null, type stays null and the loot check is skipped without a finding.
  const IItem* type =
      item != nullptr && item->GetItemType() != nullptr && data != nullptr && data->GetItemTypes() != nullptr
          ? data->GetItemTypes()->Find(*item->GetItemType())
          : nullptr;
  // The loot is sought in the briefing and the victory text together, so it may be named in
  // either.
  if (type != nullptr && !Names(story, type->GetName()))
  {
    findings.push_back("the ruin " + title + " holds " + type->GetName() + ", which its story does not name");
  }
}

// A briefing that opens with a name and a comma calls its reader.
void CheckAddressee(const CKelmoraScenarioMap& map, const std::string& briefing,
                    std::vector<std::string>& findings)
{
  const std::size_t comma = briefing.find(',');
  const CKelPlayerList* players = GetPlayerList(&map);
  // A first comma beyond position 40 is taken to belong to an ordinary sentence. The player list
  // must not be empty, because its first entry is read below.
  if (comma == std::string::npos || comma > 40 || players == nullptr || players->Begin() == players->End())
  {
    return;
  }
  const std::string called = briefing.substr(0, comma);
  // A name: at most three words besides "the" and "of", each capitalised.
  int words = 0;
  std::size_t start = 0;
  // "Duke Aldric of Marn" passes with three counted words, since "of" is free. "When the snow
  // melts" stops at "snow", which has no capital, and the briefing is then taken to address
  // nobody.
  while (start < called.size())
  {
    // For the last word find returns npos, and min turns that into the text's end; start then
    // moves past the end and the loop stops.
    const std::size_t end = std::min(called.find(' ', start), called.size());
    const std::string word = called.substr(start, end - start);
    if (word != "the" && word != "of" &&
        (word.empty() || !std::isupper(static_cast<unsigned char>(word[0])) || ++words > 3))
    {
      return;
    }
    start = end + 1;
  }
  // The first player of the list is taken as the one the briefing speaks to. The comparison below
  // is exact, unlike Names, so case and spacing count.
  const CKelPlayer* lord = FindObjectAs<CKelPlayer>(&map, &*players->Begin());
  const std::string name = lord != nullptr ? lord->GetName() : "";
  if (called != name)
  {
    findings.push_back("the briefing calls " + called + ", not the player's lord " + name);
  }
}
}

std::vector<std::string> FindStoryFaults(const CKelmoraScenarioMap& map)
{
  std::vector<std::string> findings;
  const CScenarioInfo* info = GetScenarioInfo(&map);
  const CKelMission* mission = GetMission(&map);
  if (info == nullptr || mission == nullptr)
  {
    return findings;
  }
  const CScenarioText& briefing = info->GetBriefingText();
  const std::string english = briefing.English().c_str();
  // The victory text joins the briefing only for the ruin's loot; the other checks read the
  // briefing alone.
  const std::string story = english + "\n" + info->GetDebriefingText(true).English().c_str();
  const std::string hints = HintsText(map);
  // This runs before the objective is looked at, so a mission without an objective id still has
  // its addressee checked.
  CheckAddressee(map, english, findings);
  const CKelmoraID* target = mission->GetObjectiveId();
  if (target == nullptr)
  {
    return findings;
  }
  if (mission->GetCategory() == LObjectiveCategory::L_DESTROY_STACK)
  {
    CheckWarBand(map, *target, english, findings);
  }
  else if (mission->GetCategory() == LObjectiveCategory::L_OCCUPY_CITY)
  {
    CheckVillage(map, *target, briefing, hints, findings);
  }
  else if (mission->GetCategory() == LObjectiveCategory::L_LOOT_RUIN)
  {
    CheckRuin(map, *target, story, hints, findings);
  }
  return findings;
}
