#pragma once

#include <map>
#include <string>
#include <vector>

class CKelmoraScenarioMap;

// The texts a player reads before and after a scenario: its name,
// description, briefing and the two debriefings are written in German and
// French with their accents (a language whose texts hold no letter beyond
// plain ASCII has lost them), and every chapter of a campaign tells its own
// part of the story (no briefing, debriefing or hint repeats another
// chapter's).
class ScenarioTexts
{
public:
  // Notes the scenario's texts; answers the scenario's own findings.
  std::vector<std::string> AddScenario(const CKelmoraScenarioMap& map);

  // The chapter texts that more than one chapter tells.
  std::vector<std::string> Findings() const;

private:
  // English text -> the chapters that tell it, per kind of text.
  std::map<std::string, std::vector<std::string>> m_chapterTexts;
};
