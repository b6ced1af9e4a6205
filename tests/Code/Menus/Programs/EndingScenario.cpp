#include "EndingScenario.h"

#include "Content/Scenarios/ScenarioBuilder.h"
#include "Content/Scenarios/ScenarioDescription.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace zvmenus
{
namespace
{
constexpr int kEndingIndex = 250;
constexpr const char* kEndingSample = "emberfall.scen";
constexpr const char* kEndingVillage = "@FO2";

// One field of one object block of a description: "object <kind> <id>".
struct FieldChange
{
  const char* object;
  const char* field;
  const char* value;
};

// The village beside the first capital loses its owner and becomes the
// objective; each lord's stack leaves its capital for a cell beside the
// village's far corner (15, 6), outside its four by four cells.
const FieldChange kEndingChanges[] = {
    {"object CKelMission @MI0", "OBJV_CAT", "3"}, {"object CKelMission @MI0", "OBJV_ID", kEndingVillage},
    {"object CKelVillage @FO2", "OWNER", ""},     {"object CCapital @FO1", "STACK", ""},
    {"object CCapital @FO7", "STACK", ""},        {"object CKelStack @KC1", "POS_X", "14"},
    {"object CKelStack @KC1", "POS_Y", "7"},      {"object CKelStack @KC1", "INSIDE", ""},
    {"object CKelStack @KC3", "POS_X", "16"},     {"object CKelStack @KC3", "POS_Y", "7"},
    {"object CKelStack @KC3", "INSIDE", ""},
};

bool StartsWord(const std::string& line, const std::string& word)
{
  return line.rfind(word, 0) == 0 && (line.size() == word.size() || line[word.size()] == ' ');
}

std::string Joined(const std::string& key, const std::string& value)
{
  return value.empty() ? key : key + " " + value;
}

// The header's line of the key and the change's field in its object; false
// when one is not found.
bool ChangeEndingLines(std::vector<std::string>& lines)
{
  bool found[std::size(kEndingChanges)] = {};
  std::string object;
  for (std::string& line : lines)
  {
    if (StartsWord(line, "scenario"))
      line = "scenario " + std::to_string(kEndingIndex);
    else if (StartsWord(line, "name"))
      line = std::string("name ") + kEndingScenarioName;
    if (line.rfind("object ", 0) == 0)
      object = line;
    else if (line == "end")
      object.clear();
    for (std::size_t i = 0; i < std::size(kEndingChanges); ++i)
      if (object == kEndingChanges[i].object && StartsWord(line, kEndingChanges[i].field))
      {
        line = Joined(kEndingChanges[i].field, kEndingChanges[i].value);
        found[i] = true;
      }
  }
  for (bool one : found)
    if (!one)
      return false;
  return true;
}
}

const char* const kEndingScenarioName = "Wyrmsend";

bool WriteEndingScenario(const std::string& sampleFolder, const std::string& exports, std::string* error)
{
  std::ifstream in(std::filesystem::path(sampleFolder) / kEndingSample);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  if (lines.empty() || !ChangeEndingLines(lines))
  {
    *error = std::string("the sample ") + kEndingSample + " is not the one the changes expect";
    return false;
  }
  std::ostringstream text;
  for (const std::string& line : lines)
    text << line << "\n";
  ScenarioDescription description;
  if (!ParseScenarioDescription(text.str(), &description, error))
    return false;
  const auto map = BuildScenario(description, error);
  return map != nullptr &&
         ExportScenario(*map, (std::filesystem::path(exports) / "wyrmsend.sg").string(), error);
}

std::string EndingVillageId()
{
  std::string id;
  ExpandIdShorthand(kEndingVillage, kEndingIndex, &id);
  return id;
}
}
