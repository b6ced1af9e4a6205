/*
 * Applies the editor's changes to the scenario information, checking or trimming a value before
 * CScenarioInfo gets it. The text setters take three languages at once, so an edit goes through
 * WithCurrentLanguage, which passes the other two back as they were. The level limits are also set
 * together, so a change of one reads the others first and hands them on.
 */
#include "Terramaker/Model/ScenarioInfoEdits.h"

#include "Scenario/CScenarioInfo.h"
#include "Terramaker/Helpers/TextHelpers.h"

#include <cstring>
#include <string>

namespace terramaker
{
namespace
{
constexpr const char* kDefaultName = "Untitled";
constexpr const char* kDefaultDescription = "Scenario description";
constexpr const char* kDefaultWon = "Congratulations!  You have successfully completed the quest.";
constexpr const char* kDefaultLost = "You have been defeated, the objective was completed by the enemy.";
constexpr int kLanguages = 3;

// The three languages of a text with the current one replaced.
struct LanguageTexts
{
  std::string slot[kLanguages];
};

// With current language 1, slot 1 takes the value while slots 0 and 2 repeat the stored texts. The
// slots are strings of their own, so a setter never reads from the text it is overwriting.
LanguageTexts WithCurrentLanguage(const CScenarioText& text, const std::string& value)
{
  LanguageTexts texts;
  const int32_t current = CScenarioText::CurrentLanguage();
  for (int32_t language = 0; language < kLanguages; ++language)
  {
    texts.slot[language] = language == current ? value : text.GetText(language);
  }
  return texts;
}

using TextSetter = void (CScenarioInfo::*)(const char*, const char*, const char*);

// Name, description and briefing setters share one signature and can be passed in here. The
// debriefing setter also takes the won or lost flag, so InitNewScenarioInfo calls it directly.
void SetCurrentLanguage(CScenarioInfo& info, TextSetter setter, const CScenarioText& text,
                        const std::string& value)
{
  const LanguageTexts texts = WithCurrentLanguage(text, value);
  (info.*setter)(texts.slot[0].c_str(), texts.slot[1].c_str(), texts.slot[2].c_str());
}

bool SetLimit(CScenarioInfo& info, int spell, int unit, int leader)
{
  return info.SetLimits(spell, unit, leader, info.GetMaxCity());
}
}

bool InitNewScenarioInfo(CScenarioInfo& info, int mapSize)
{
  // The size comes first because it is the step that can refuse: a bad size returns before any
  // text has been written.
  if (!info.SetMapSize(mapSize))
  {
    return false;
  }
  SetCurrentLanguage(info, &CScenarioInfo::SetName, info.GetNameText(), kDefaultName);
  SetCurrentLanguage(info, &CScenarioInfo::SetDescription, info.GetDescriptionText(), kDefaultDescription);
  SetCurrentLanguage(info, &CScenarioInfo::SetBriefing, info.GetBriefingText(), "");
  const LanguageTexts won = WithCurrentLanguage(info.GetDebriefingText(true), kDefaultWon);
  info.SetDebriefing(true, won.slot[0].c_str(), won.slot[1].c_str(), won.slot[2].c_str());
  const LanguageTexts lost = WithCurrentLanguage(info.GetDebriefingText(false), kDefaultLost);
  info.SetDebriefing(false, lost.slot[0].c_str(), lost.slot[1].c_str(), lost.slot[2].c_str());
  info.SetBriefAnimation("");
  info.SetCityCount(0);
  return true;
}

bool SetScenarioName(CScenarioInfo& info, const char* name)
{
  // The null test must stay first, since strchr needs a valid string. The whole name is searched,
  // so a '#' beyond the 64 characters that are kept still refuses it.
  if (name == nullptr || std::strchr(name, '#') != nullptr)
  {
    return false;
  }
  SetCurrentLanguage(info, &CScenarioInfo::SetName, info.GetNameText(),
                     SubString(name, 0, kMaxScenarioNameLength));
  return true;
}

bool SetScenarioDescription(CScenarioInfo& info, const char* description)
{
  if (description == nullptr)
  {
    return false;
  }
  SetCurrentLanguage(info, &CScenarioInfo::SetDescription, info.GetDescriptionText(),
                     SubString(description, 0, kMaxScenarioDescriptionLength));
  return true;
}

bool SetScenarioCreator(CScenarioInfo& info, const char* creator)
{
  info.SetCreator(SubString(creator != nullptr ? creator : "", 0, kMaxCreatorLength).c_str());
  return true;
}

bool SetScenarioSourceM(CScenarioInfo& info, bool flag)
{
  info.SetSourceM(flag);
  return true;
}

bool SetScenarioDifficulty(CScenarioInfo& info, const LDifficultyLevel& level)
{
  // IsBound is tested first, so an unbound level never reaches the setter.
  return level.IsBound() && info.SetScenarioDifficulty(level);
}

bool SetMaxSpell(CScenarioInfo& info, int n)
{
  // Values such as 0 or 6 stop at the range test. Otherwise the current unit and leader limits go
  // back in unchanged, and SetLimit adds the current city limit.
  return n >= 1 && n <= 5 && SetLimit(info, n, info.GetMaxUnitLevel(), info.GetMaxLeaderLevel());
}

bool SetMaxUnit(CScenarioInfo& info, int n)
{
  return n >= 2 && n <= 4 && SetLimit(info, info.GetMaxSpellLevel(), n, info.GetMaxLeaderLevel());
}

bool SetMaxLeader(CScenarioInfo& info, int n)
{
  return n >= 1 && n <= 10 && SetLimit(info, info.GetMaxSpellLevel(), info.GetMaxUnitLevel(), n);
}

bool IncrementCityCount(CScenarioInfo& info)
{
  info.SetCityCount(info.GetCityCount() + 1);
  return true;
}

bool DecrementCityCount(CScenarioInfo& info)
{
  // A count of 1 may still drop to 0, but 0 is refused, so this step never makes the count
  // negative.
  if (info.GetCityCount() < 1)
  {
    return false;
  }
  info.SetCityCount(info.GetCityCount() - 1);
  return true;
}
}
