/*
 * Parses a text file of sections, one per race, into layer groups. For each race the file is
 * opened afresh and searched for its section header, so the sections may stand in any order. Then
 * the count line is read, and that many layer lines are cut into values and added to the group of
 * their race and building. A bad line ends the whole read, and the buildings are checked only
 * after the last race. Layers go straight into the caller's data, so a failure leaves those read
 * before it in place.
 */
#include "App/Startup/LoadCapitalLayers.h"

#include "Base/Settings/SettingsPaths.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "ImgLib/City/CapitalLayerData.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace
{
constexpr std::size_t kLongestLine = 999;
constexpr std::size_t kSectionWidth = 499;
constexpr std::size_t kLayerValues = 14;
constexpr std::size_t kLongestImageName = 8;

// Reads the next line; false at the end of the file and for a line longer
// than a layer line may be (which fails the race).
bool NextLine(std::istream& in, std::string& line, bool& tooLong)
{
  if (!std::getline(in, line))
    return false;
  // The file is opened as binary, so a Windows line end leaves its carriage return here; it is
  // dropped before the length is measured.
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  tooLong = line.size() > kLongestLine;
  return !tooLong;
}

bool StartsWithNoCase(const std::string& text, const char* prefix, std::size_t width = std::string::npos)
{
  const std::size_t length = std::strlen(prefix);
  // A prefix longer than the width never matches, whatever the text.
  if (length > width || text.size() < length)
    return false;
  for (std::size_t i = 0; i < length; ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) !=
        std::toupper(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

bool IsSeparator(char c)
{
  return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The values after the '=': tokens cut at commas, blanks and tabs, blanks
// after a separator skipped; missing values are empty.
std::vector<std::string> LayerValues(const std::string& values)
{
  // "0, ,AB" gives "0", "" and "AB". A blank is a separator too, so "0 ,AB" also gives an empty
  // second value: the blank ends "0" and the comma then ends an empty token. A blank right after
  // the '=' makes the first value empty in the same way.
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (tokens.size() < kLayerValues)
  {
    std::size_t end = at;
    while (end < values.size() && !IsSeparator(values[end]))
      ++end;
    tokens.push_back(values.substr(at, end - at));
    if (end >= values.size())
      break;
    at = end + 1;
    while (at < values.size() && (values[at] == ' ' || values[at] == '\t'))
      ++at;
  }
  // Pads a short line with empty values, so the caller may use the indexes 0 to 13 without
  // checking.
  tokens.resize(kLayerValues);
  return tokens;
}

bool ReadFlag(const std::string& token, bool& flag)
{
  if (token != "0" && token != "1")
    return false;
  flag = token == "1";
  return true;
}

// A decimal number; a token that does not begin with one reads as 0, an
// empty one fails.
bool ReadNumber(const std::string& token, std::int32_t& number)
{
  if (token.empty())
    return false;
  number = static_cast<std::int32_t>(std::strtol(token.c_str(), nullptr, 10));
  return true;
}

bool ReadBuilding(const std::string& token, std::optional<CKelmoraID>& building)
{
  // No building is a valid answer and leaves the optional unset; anything else must be a valid id
  // of exactly 10 characters.
  if (token.empty())
    return true;
  const CKelmoraID id(token.c_str());
  if (token.size() != 10 || !id.IsValid())
    return false;
  building = id;
  return true;
}

bool ReadLayer(const std::string& line, std::int32_t race, CapitalLayerData& data)
{
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos)
    return false;
  auto layer = std::make_unique<CapitalLayer>();
  // Skips the 6 characters of "LAYER_", which ReadRace has already checked: "LAYER_12=" gives 12.
  layer->layerNumber = static_cast<std::int32_t>(std::strtol(line.c_str() + 6, nullptr, 10));
  const std::vector<std::string> values = LayerValues(line.substr(equals + 1));
  bool base = false;
  std::optional<CKelmoraID> building;
  const std::string& image = values[2];
  // Missing values are empty and an empty flag or number fails, so a line with fewer than 14
  // values is refused here. Value 6, the text, is the one taken unchecked and may be empty.
  if (!ReadFlag(values[0], base) || !ReadBuilding(values[1], building) || image.empty() ||
      image.size() > kLongestImageName || !ReadFlag(values[3], layer->animated) ||
      !ReadNumber(values[4], layer->position.x) || !ReadNumber(values[5], layer->position.y) ||
      !ReadNumber(values[7], layer->delay) || !ReadNumber(values[8], layer->randomDelay) ||
      !ReadFlag(values[9], layer->sound) || !ReadNumber(values[10], layer->point1.x) ||
      !ReadNumber(values[11], layer->point1.y) || !ReadNumber(values[12], layer->point2.x) ||
      !ReadNumber(values[13], layer->point2.y))
    return false;
  std::memcpy(layer->imageName, image.c_str(), image.size());
  layer->text = values[6];
  // A base layer goes to the race's group without a building, even if the line names one; a line
  // with flag 0 and no building gets the same key.
  const std::optional<CKelmoraID> key = base ? std::nullopt : building;
  // Lines with the same race and key share one group, in the order of the file.
  CapitalLayerGroup* group = data.FindGroup(race, key);
  if (!group)
    group = data.AddGroup(race, key);
  if (!group)
    return false;
  group->Add(std::move(layer));
  return true;
}

bool ReadRace(const std::string& path, std::int32_t race, const std::string& name, CapitalLayerData& data)
{
  std::ifstream in(path, std::ios::binary);
  std::string line;
  bool tooLong = false;
  // The closing bracket is left out, so the header is matched by its beginning only.
  const std::string section = "[" + name;
  do
  {
    if (!NextLine(in, line, tooLong))
      return false;
  } while (!StartsWithNoCase(line, section.c_str(), kSectionWidth));
  // The end of the file right after the header counts as a race without layers; only a line that
  // is too long fails.
  if (!NextLine(in, line, tooLong))
    return !tooLong;
  const std::size_t equals = line.find('=');
  if (!StartsWithNoCase(line, "LayerCount") || equals == std::string::npos)
    return false;
  int count = static_cast<int>(std::strtol(line.c_str() + equals + 1, nullptr, 10));
  while (count > 0)
  {
    if (!NextLine(in, line, tooLong))
      return !tooLong;
    // Other lines, such as blank ones, are passed over and do not use up the count.
    if (!StartsWithNoCase(line, "LAYER_"))
      continue;
    --count;
    if (!ReadLayer(line, race, data))
      return false;
  }
  return true;
}
}

bool ReadCapitalLayers(const std::string& path, CapitalLayerData& data, const TGlobalTable* buildings)
{
  const std::vector<std::int32_t> races = CapitalLayerData::Races();
  // Matched to Races() by position, so the two must keep the same order, and Races() may give no
  // more than these four.
  const char* const names[] = {"HERETIC", "HUMAN", "DWARF", "UNDEAD"};
  for (std::size_t i = 0; i < races.size(); ++i)
    if (!ReadRace(path, races[i], names[i], data))
      return false;
  return data.CheckBuildings(buildings);
}

bool LoadCapitalLayers(const char* folder, const char* fileName)
{
  const CGlobalData* globals = CGlobalData::Get();
  SmartPtr<CapitalLayerData> data = CapitalLayerData::Get();
  return ReadCapitalLayers(ComposePath(folder, fileName), *data, globals ? globals->GetBuildings() : nullptr);
}
