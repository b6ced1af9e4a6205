#pragma once

#include <string>
#include <vector>

// A scenario as its reviewable text describes it (docs/content-format.md):
// the header lines, the terrain rows and one block of fields per object.
// Identifier shorthands ("@FO1") are already made into identifiers of the
// scenario.
struct ScenarioDescription
{
  struct Field
  {
    std::string name;
    std::string value;
    int line = 0;
  };
  struct Object
  {
    std::string className;
    std::string id;
    std::vector<Field> fields;
    int line = 0;
  };
  struct Setting
  {
    std::string key;
    std::string value;
    int line = 0;
  };

  int index = 0;
  // The type index of the scenario's root (a campaign's scenarios share
  // their index and differ here).
  int number = 0;
  int side = 0;
  std::vector<Setting> settings;
  std::vector<std::string> terrain;
  std::vector<Object> objects;
};

// Limits of a description, so that a damaged one cannot ask for much.
inline constexpr std::size_t kMaxDescriptionBytes = 8u << 20;
inline constexpr std::size_t kMaxDescriptionLine = 1024;
inline constexpr std::size_t kMaxDescriptionObjects = 20000;
inline constexpr std::size_t kMaxObjectFields = 4096;

// Parses the text; false with "line N: reason" in *error on the first fault.
bool ParseScenarioDescription(const std::string& text, ScenarioDescription* description, std::string* error);

// The identifier text of a shorthand in the scenario of that index:
// "@<type code><number>" ("@FO12" -> "S201FO000c") or "@<type code><x>,<y>"
// for an element whose identifier is its cell ("@RO4,2" -> "S201RO0204");
// false when the text is no shorthand or a number is out of range.
bool ExpandIdShorthand(const std::string& text, int scenarioIndex, std::string* id);

// The three languages (English, German, French) of a text value written in
// UTF-8: one text stands for all three, else three separated by '|', each
// trimmed and converted to the game's text set (Windows-1252, each letter
// one that code page 850 stores as well). The empty text when they are, else
// what is wrong: another number of parts, malformed UTF-8, or a character
// the game's texts cannot hold.
std::string SplitLanguageTexts(const std::string& value, std::string parts[3]);
