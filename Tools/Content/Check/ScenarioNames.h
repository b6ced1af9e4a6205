#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

struct ScenarioDescription;

// The names a scenario's texts tell. Every text of more than one word is
// written in the three languages; no two persons of one map bear one name;
// and a story (the scenario's name, description, briefing, debriefings and
// hints) names, in each language, only the persons, places and items that
// its own map holds in that language, and an item a story names lies on
// its map once (a prize the story makes unique is not found twice nor sold
// by a merchant of the map). A name is known when some map of
// the check holds it (a village, city, capital, person, ruin, site or tomb),
// it is an item's name of the game data or a name the game gives its
// leaders: a story that tells one its map lacks speaks of something the
// player never finds.
class ScenarioNames
{
public:
  // The three languages of one text (English, German, French), in the
  // game's text set.
  using Languages = std::array<std::string, 3>;

  // Reads the item and leader names of the game data folder in the three
  // languages; false with a reason when a table cannot be read.
  bool Load(const std::string& folder, std::string& error);

  // Notes the description's names and stories; answers its own findings:
  // texts written in one language only or lacking one, persons named
  // twice, and stories that call the player otherwise than the game does
  // (German "du" or a lower-case "euch", French "tu").
  std::vector<std::string> AddScenario(const ScenarioDescription& description);

  // Every story that names, in one of its languages, a known name its own
  // map does not hold in that language, or an item its map holds more than
  // once.
  std::vector<std::string> Findings() const;

private:
  struct Story
  {
    // What tells it ("the German briefing of Banners at Oldmoor").
    std::string what;
    std::string text;
  };
  struct Scenario
  {
    std::string name;
    // The names the map holds, per language.
    std::array<std::set<std::string>, 3> names;
    // The stories, per language.
    std::array<std::vector<Story>, 3> stories;
    // How often each item type lies on the map: carried, lying, guarded or
    // sold.
    std::map<std::string, int> items;
  };

  std::map<std::string, Languages> m_itemNames;
  // The names the game gives its leaders, in every language.
  std::set<std::string> m_leaderNames;
  std::vector<Scenario> m_scenarios;
};
