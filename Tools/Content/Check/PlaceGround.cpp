/*
 * Compares the names and guards of villages and ruins with the terrain around them.
 * FindPlaceGroundFaults drops the places that have water in reach, and for the rest tests the
 * English name word by word and, for ruins, the unit types of the guards. Everything works on the
 * text form of the scenario: fields are looked up by name, units by their id, and water is the '~'
 * character in the terrain rows. PlaceEnglishName also serves sites, which the ground check itself
 * leaves out.
 */
#include "Content/Check/PlaceGround.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace
{
// The words of water a name may begin or end with.
const char* const kWaterWords[] = {"ford",    "mere",  "mire",  "brook", "bridge",  "water",  "lake",
                                   "fen",     "marsh", "pool",  "weir",  "river",   "sunken", "drowned",
                                   "flooded", "tide",  "shore", "wharf", "harbour", "ferry"};

// Words of water too short to begin a name by themselves: "Fennick" is no
// fen, "Redfen" is.
const char* const kEndingOnly[] = {"fen", "mire"};

// Both sides are C strings, so one is made a std::string to compare the letters and not the
// addresses.
bool EndingOnly(const char* water)
{
  return std::any_of(std::begin(kEndingOnly), std::end(kEndingOnly),
                     [&](const char* word) { return std::string(word) == water; });
}

// The sea serpent, the marsh witch, the harpooner and the pirate captain.
const char* const kWaterCreatures[] = {"G000UU5008", "G000UU5009", "G000UU500c", "G000UU5103"};

// The side of a place's footprint by its class; 0 for no place.
int FootprintSide(const std::string& className)
{
  if (className == "CKelVillage")
  {
    return 4;
  }
  // The prefix test takes in each class whose name begins with CKelSite. The two conditions are
  // joined before the ?: applies, so a ruin and a site both give 3.
  return className == "CKelRuin" || className.rfind("CKelSite", 0) == 0 ? 3 : 0;
}

// The first field of that name counts. The pointer leads into the object itself and is valid only
// while the object lives unchanged; null means that there is no such field, which an empty value
// does not.
const std::string* FieldValue(const ScenarioDescription::Object& object, const char* name)
{
  for (const ScenarioDescription::Field& field : object.fields)
  {
    if (field.name == name)
    {
      return &field.value;
    }
  }
  return nullptr;
}

int FieldNumber(const ScenarioDescription::Object& object, const char* name)
{
  const std::string* value = FieldValue(object, name);
  // A missing field and a text that does not begin with a number both count as 0.
  return value != nullptr ? std::atoi(value->c_str()) : 0;
}

std::string EnglishPart(const std::string& value)
{
  // The English text stands before the first '|'; without one the whole value is taken. " Redfen
  // |X" is cut to " Redfen " and then trimmed to "Redfen". A text of blanks alone gives an empty
  // name.
  const std::string english = value.substr(0, value.find('|'));
  const std::size_t first = english.find_first_not_of(' ');
  return first == std::string::npos ? "" : english.substr(first, english.find_last_not_of(' ') + 1 - first);
}

bool EndsWith(const std::string& word, const std::string& end)
{
  return word.size() >= end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
}

// Whether a water cell lies within the reach of the footprint at (x, y).
bool WaterNear(const std::vector<std::string>& terrain, int x, int y, int side)
{
  const int rows = static_cast<int>(terrain.size());
  // The window reaches kPlaceWaterReach cells beyond the footprint on each side and is clamped to
  // the map. A village at y = 10 with side 4 and reach 5 looks at rows 5 to 18. Corners count, so
  // the distance is not measured as a circle.
  for (int row = std::max(0, y - kPlaceWaterReach); row < std::min(rows, y + side + kPlaceWaterReach); ++row)
  {
    const std::string& cells = terrain[static_cast<std::size_t>(row)];
    // The width is taken from each row, so rows of different lengths are never read past their
    // end.
    const int width = static_cast<int>(cells.size());
    for (int column = std::max(0, x - kPlaceWaterReach);
         column < std::min(width, x + side + kPlaceWaterReach); ++column)
    {
      if (cells[static_cast<std::size_t>(column)] == '~')
      {
        return true;
      }
    }
  }
  return false;
}

// The unit types of the ruin's guards.
std::vector<std::string> GuardTypes(const ScenarioDescription& description,
                                    const ScenarioDescription::Object& ruin)
{
  // The types are gathered by unit id first, because a ruin names its guards by id and the units
  // may stand anywhere in the list of objects.
  std::map<std::string, std::string> types;
  for (const ScenarioDescription::Object& object : description.objects)
  {
    const std::string* type = object.className == "CKelUnit" ? FieldValue(object, "TYPE") : nullptr;
    if (type != nullptr)
    {
      types[object.id] = *type;
    }
  }
  std::vector<std::string> guards;
  for (const ScenarioDescription::Field& field : ruin.fields)
  {
    // Only fields that begin with UNIT_ name guards. A value that matches no known unit, such as
    // that of an empty slot, is skipped.
    const auto type = field.name.rfind("UNIT_", 0) == 0 ? types.find(field.value) : types.end();
    if (type != types.end())
    {
      guards.push_back(type->second);
    }
  }
  return guards;
}
}

bool NamedForWater(const std::string& english)
{
  std::string word;
  // A word is tested when a character that is not a letter follows it; the added blank makes sure
  // that the last word is tested too.
  const std::string text = english + " ";
  for (const char c : text)
  {
    if (std::isalpha(static_cast<unsigned char>(c)))
    {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    for (const char* water : kWaterWords)
    {
      // "Millford" passes by its ending and "Sunken" by its beginning. "Fennick" begins with "fen"
      // but does not end with it, so it fails. The test for an empty word covers separators that
      // follow each other.
      if (!word.empty() && ((word.rfind(water, 0) == 0 && !EndingOnly(water)) || EndsWith(word, water)))
      {
        return true;
      }
    }
    word.clear();
  }
  return false;
}

bool IsWaterCreature(const std::string& unitType)
{
  return std::any_of(std::begin(kWaterCreatures), std::end(kWaterCreatures),
                     [&](const char* creature) { return unitType == creature; });
}

std::string PlaceEnglishName(const ScenarioDescription::Object& object)
{
  const char* field = object.className == "CKelVillage" ? "NAME_TXT"
                      : object.className == "CKelRuin"  ? "TITLE"
                                                        : "TXT_TITLE";
  // The field name above falls back to the one for sites, so the class is checked here to keep
  // other objects from being read as places.
  const std::string* value = FootprintSide(object.className) > 0 ? FieldValue(object, field) : nullptr;
  return value != nullptr ? EnglishPart(*value) : "";
}

std::string ScenarioEnglishName(const ScenarioDescription& description)
{
  for (const ScenarioDescription::Setting& setting : description.settings)
  {
    if (setting.key == "name")
    {
      return EnglishPart(setting.value);
    }
  }
  return "";
}

std::vector<std::string> FindPlaceGroundFaults(const ScenarioDescription& description)
{
  std::vector<std::string> findings;
  for (const ScenarioDescription::Object& object : description.objects)
  {
    const bool ruin = object.className == "CKelRuin";
    // Water in reach settles both questions at once, so such a place needs no look at its name or
    // guards. The class is tested first, which spares other objects the search of the terrain.
    if ((!ruin && object.className != "CKelVillage") ||
        WaterNear(description.terrain, FieldNumber(object, "POS_X"), FieldNumber(object, "POS_Y"),
                  FootprintSide(object.className)))
    {
      continue;
    }
    const std::string name = PlaceEnglishName(object);
    const std::string what = (ruin ? "the ruin " : "the village ") + name;
    if (NamedForWater(name))
    {
      findings.push_back(what + " is named for water and stands farther than " +
                         std::to_string(kPlaceWaterReach) + " cells from it");
    }
    // Each guard is tested by itself, so two water creatures in one ruin give two findings. A
    // village gets an empty list.
    for (const std::string& guard : ruin ? GuardTypes(description, object) : std::vector<std::string>{})
    {
      if (IsWaterCreature(guard))
      {
        findings.push_back(what + " is guarded by " + guard + ", a creature of the waters, on dry ground");
      }
    }
  }
  return findings;
}
