#include "Content/Check/ScenarioNames.h"

#include "Content/Scenarios/ScenarioDescription.h"
#include "Content/Tables/ContentTable.h"

#include <algorithm>

namespace
{
const char* const kLanguageNames[3] = {"English", "German", "French"};

// The fields that name a person, a place or a thing of the map, by the
// class of their object.
bool NamesSomething(const std::string& className, const std::string& field)
{
  if (field == "NAME_TXT")
  {
    return className == "CKelVillage" || className == "CCapital" || className == "CKelUnit" ||
           className == "CKelPlayer";
  }
  return field == "TITLE" || field == "TXT_TITLE" || field == "STACK_NAME";
}

// The fields that hold a text of the three languages.
bool IsTextField(const std::string& field)
{
  static const char* const kFields[] = {"NAME_TXT", "DESC_TXT", "TITLE", "DESC",      "TXT_TITLE",
                                        "TXT_DESC", "LIBTEXT",  "HINT",  "STACK_NAME"};
  return std::any_of(std::begin(kFields), std::end(kFields), [&](const char* name) { return field == name; });
}

bool IsStorySetting(const std::string& key)
{
  return key == "name" || key == "description" || key == "briefing" || key == "won" || key == "lost";
}

// What a story is called in a finding.
std::string StoryKind(const std::string& key)
{
  if (key == "won")
  {
    return "victory text";
  }
  return key == "lost" ? "defeat text" : key;
}

// A letter of UTF-8 text: every byte of a character beyond ASCII counts.
bool IsLetter(char c)
{
  const unsigned char code = static_cast<unsigned char>(c);
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code >= 0x80;
}

std::string Trimmed(const std::string& text)
{
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The three languages of a value: one text stands for all three.
ScenarioNames::Languages Split(const std::string& value)
{
  ScenarioNames::Languages parts;
  const std::size_t first = value.find('|');
  const std::size_t second = first == std::string::npos ? first : value.find('|', first + 1);
  if (second == std::string::npos)
  {
    parts.fill(Trimmed(value));
    return parts;
  }
  parts[0] = Trimmed(value.substr(0, first));
  parts[1] = Trimmed(value.substr(first + 1, second - first - 1));
  parts[2] = Trimmed(value.substr(second + 1));
  return parts;
}

// The text with every name blanked out, the longest first, so that a name
// within a longer one the map holds is not told on its own.
std::string WithoutNames(std::string text, const std::set<std::string>& names)
{
  std::vector<std::string> longestFirst(names.begin(), names.end());
  std::sort(longestFirst.begin(), longestFirst.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& name : longestFirst)
  {
    for (std::size_t at = name.empty() ? std::string::npos : text.find(name); at != std::string::npos;
         at = text.find(name, at))
    {
      text.replace(at, name.size(), "#");
    }
  }
  return text;
}

// Whether the text holds the name as whole words.
bool Tells(const std::string& text, const std::string& name)
{
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
  {
    const std::size_t end = at + name.size();
    if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end])))
    {
      return true;
    }
  }
  return false;
}

// A value written once, one text for every language; a single word (a name
// the same in every language) may be.
bool WrittenOnce(const std::string& value)
{
  const std::size_t first = value.find_first_not_of(' ');
  return value.find('|') == std::string::npos && first != std::string::npos &&
         value.find(' ', first) < value.find_last_not_of(' ');
}

// The first language a value written in several lacks (none when it has two
// bars and a text between each): a French text cut off after the German one,
// or a language left empty between its bars.
const char* LackedLanguage(const std::string& value)
{
  if (value.find('|') == std::string::npos || Trimmed(value).empty())
  {
    return nullptr;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar = value.find('|'); bar != std::string::npos; bar = value.find('|', start))
  {
    parts.push_back(Trimmed(value.substr(start, bar - start)));
    start = bar + 1;
  }
  parts.push_back(Trimmed(value.substr(start)));
  for (std::size_t language = 0; language < 3; ++language)
  {
    if (language >= parts.size() || parts[language].empty())
    {
      return kLanguageNames[language];
    }
  }
  return nullptr;
}

// The words by which a text would call the player otherwise than the game
// does ("Ihr", "Euch", "Euer" in German, "vous" in French), per language.
const std::vector<std::string>& OtherVoice(std::size_t language)
{
  static const std::vector<std::string> kNone;
  static const std::vector<std::string> kGerman = {"du",   "Du",   "dich", "dir",   "dein",  "Dein", "deine",
                                                   "euch", "euer", "eure", "euren", "eurem", "eurer"};
  static const std::vector<std::string> kFrench = {"tu", "Tu", "toi", "ton", "Ton", "ta", "Ta", "tes", "Tes"};
  return language == 1 ? kGerman : language == 2 ? kFrench : kNone;
}

// The findings of a value that is not written in every language.
void CheckLanguages(const std::string& what, const std::string& value, std::vector<std::string>& findings)
{
  if (WrittenOnce(value))
  {
    findings.push_back(what + " \"" + value + "\" is written in one language only");
  }
  else if (const char* lacked = LackedLanguage(value))
  {
    findings.push_back(what + " \"" + value + "\" lacks its " + lacked + " text");
  }
}
}

bool ScenarioNames::Load(const std::string& folder, std::string& error)
{
  ContentTable items;
  ContentTable texts;
  ContentTable leaders;
  if (!items.Load(folder + "/GItem.dbf", error) || !texts.Load(folder + "/TGlobal.dbf", error) ||
      !leaders.Load(folder + "/TLeader.dbf", error))
  {
    return false;
  }
  for (std::size_t row = 0; row < leaders.GetRowCount(); ++row)
  {
    for (const char* language : {"ENGLISH", "GERMAN", "FRENCH"})
    {
      m_leaderNames.insert(leaders.Get(row, language));
    }
  }
  for (std::size_t row = 0; row < items.GetRowCount(); ++row)
  {
    const std::vector<std::size_t> text = texts.FindRows("TXT_ID", items.Get(row, "NAME_TXT"));
    if (!text.empty())
    {
      m_itemNames[items.Get(row, "ITEM_ID")] = {texts.Get(text[0], "ENGLISH"), texts.Get(text[0], "GERMAN"),
                                                texts.Get(text[0], "FRENCH")};
    }
  }
  return true;
}

std::vector<std::string> ScenarioNames::AddScenario(const ScenarioDescription& description)
{
  std::vector<std::string> findings;
  Scenario scenario;
  std::vector<std::pair<std::string, std::string>> stories;
  for (const ScenarioDescription::Setting& setting : description.settings)
  {
    if (IsStorySetting(setting.key))
    {
      stories.emplace_back(setting.key, setting.value);
    }
    if (setting.key == "name")
    {
      scenario.name = Split(setting.value)[0];
    }
  }
  std::map<std::string, int> persons;
  for (const ScenarioDescription::Object& object : description.objects)
  {
    for (const ScenarioDescription::Field& field : object.fields)
    {
      // An item lying or carried names its type; a merchant's stock names
      // the type it sells.
      const auto item = m_itemNames.find(field.value);
      if ((field.name == "ITEM_TYPE" || field.name == "ITEM_ID") && item != m_itemNames.end())
      {
        ++scenario.items[field.value];
        for (std::size_t language = 0; language < 3; ++language)
        {
          scenario.names[language].insert(item->second[language]);
        }
      }
      if (!IsTextField(field.name))
      {
        continue;
      }
      CheckLanguages("line " + std::to_string(field.line) + ": the " + field.name, field.value, findings);
      if (field.name == "HINT")
      {
        stories.emplace_back("hint", field.value);
      }
      const Languages parts = Split(field.value);
      if (!NamesSomething(object.className, field.name) || parts[0].empty())
      {
        continue;
      }
      for (std::size_t language = 0; language < 3; ++language)
      {
        scenario.names[language].insert(parts[language]);
      }
      if (object.className == "CKelUnit" && ++persons[parts[0]] == 2)
      {
        findings.push_back("two persons are named " + parts[0]);
      }
    }
  }
  for (const auto& [key, value] : stories)
  {
    CheckLanguages("the " + StoryKind(key), value, findings);
    const Languages parts = Split(value);
    for (std::size_t language = 0; language < 3; ++language)
    {
      const std::string what =
          std::string("the ") + kLanguageNames[language] + " " + StoryKind(key) + " of " + scenario.name;
      for (const std::string& word : OtherVoice(language))
      {
        if (Tells(parts[language], word))
        {
          findings.push_back(what + " says \"" + word + "\" where the game calls the player " +
                             (language == 1 ? "Ihr, Euch, Euer" : "vous"));
        }
      }
      scenario.stories[language].push_back({what, parts[language]});
    }
  }
  m_scenarios.push_back(std::move(scenario));
  return findings;
}

std::vector<std::string> ScenarioNames::Findings() const
{
  // Every name some map holds or an item bears, in any language.
  std::set<std::string> known;
  for (const Scenario& scenario : m_scenarios)
  {
    for (const std::set<std::string>& names : scenario.names)
    {
      known.insert(names.begin(), names.end());
    }
  }
  for (const auto& [type, names] : m_itemNames)
  {
    known.insert(names.begin(), names.end());
  }
  known.insert(m_leaderNames.begin(), m_leaderNames.end());
  std::vector<std::string> findings;
  for (const Scenario& scenario : m_scenarios)
  {
    for (std::size_t language = 0; language < 3; ++language)
    {
      for (const Story& story : scenario.stories[language])
      {
        const std::string rest = WithoutNames(story.text, scenario.names[language]);
        for (const std::string& name : known)
        {
          if (name.size() >= 4 && Tells(rest, name))
          {
            findings.push_back(story.what + " names " + name + ", which its map does not hold in " +
                               kLanguageNames[language]);
          }
        }
        for (const auto& [type, count] : scenario.items)
        {
          const auto item = m_itemNames.find(type);
          if (count > 1 && item != m_itemNames.end() && Tells(story.text, item->second[language]))
          {
            findings.push_back(story.what + " names " + item->second[language] + ", which its map holds " +
                               std::to_string(count) + " times");
          }
        }
      }
    }
  }
  return findings;
}
