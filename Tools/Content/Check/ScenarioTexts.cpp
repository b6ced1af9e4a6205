/*
 * Reports two kinds of trouble in scenario texts: a language whose texts have lost their accents,
 * and campaign maps that repeat one another's words. AddScenario answers the first at once for its
 * map and files the campaign texts in m_chapterTexts under their English wording. Findings then
 * reads that map, so it can only tell of repeats among the scenarios added before it is called.
 */
#include "Content/Check/ScenarioTexts.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"

#include <algorithm>
#include <iterator>

namespace
{
// The campaign of the scenarios played on their own: its maps share their
// debriefings on purpose.
const char* const kScenarioTextsSkirmish = "C000CC0001";

bool BeyondAscii(const easy_string& text)
{
  const char* chars = text.c_str();
  // The cast matters where char is signed: there the byte 0xFC reads as -4 and would never reach
  // 0x80.
  return std::any_of(chars, chars + text.Length(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}
}

std::vector<std::string> ScenarioTexts::AddScenario(const CKelmoraScenarioMap& map)
{
  std::vector<std::string> findings;
  const CScenarioInfo* info = GetScenarioInfo(&map);
  if (info == nullptr)
  {
    return findings;
  }
  const CScenarioText* texts[] = {&info->GetNameText(), &info->GetDescriptionText(), &info->GetBriefingText(),
                                  &info->GetDebriefingText(true), &info->GetDebriefingText(false)};
  // One accented letter in any of the five texts clears the language, so a plain name passes if
  // the briefing has an umlaut.
  const bool german = std::any_of(std::begin(texts), std::end(texts),
                                  [](const CScenarioText* text) { return BeyondAscii(text->German()); });
  const bool french = std::any_of(std::begin(texts), std::end(texts),
                                  [](const CScenarioText* text) { return BeyondAscii(text->French()); });
  const std::string name = info->GetNameText().English().c_str();
  if (!german)
  {
    findings.push_back("the German texts of " + name + " hold no umlaut or sharp s");
  }
  if (!french)
  {
    findings.push_back("the French texts of " + name + " hold no accent");
  }
  if (!(info->GetCampaignId() == CKelmoraID(kScenarioTextsSkirmish)))
  {
    const char* kinds[] = {"briefing", "victory text", "defeat text"};
    for (int kind = 0; kind < 3; ++kind)
    {
      // kind + 2 skips the name and the description. The key starts with the kind, so a briefing
      // and a defeat text of the same words do not count as shared.
      const std::string key = std::string(kinds[kind]) + " \"" + texts[kind + 2]->English().c_str() + "\"";
      m_chapterTexts[key].push_back(name);
    }
    const CScenarioHintList* hints = GetScenarioHintList(&map);
    if (hints != nullptr)
    {
      for (auto it = hints->Begin(); it != hints->End(); ++it)
      {
        const CScenarioHint* hint = FindObjectAs<CScenarioHint>(&map, &*it);
        if (hint != nullptr)
        {
          m_chapterTexts["hint \"" + std::string(hint->GetText()) + "\""].push_back(name);
        }
      }
    }
  }
  return findings;
}

std::vector<std::string> ScenarioTexts::Findings() const
{
  std::vector<std::string> findings;
  for (const auto& [text, chapters] : m_chapterTexts)
  {
    if (chapters.size() > 1)
    {
      std::string names;
      for (const std::string& chapter : chapters)
      {
        names += (names.empty() ? "" : ", ") + chapter;
      }
      findings.push_back("the chapters " + names + " share the " + text);
    }
  }
  return findings;
}
