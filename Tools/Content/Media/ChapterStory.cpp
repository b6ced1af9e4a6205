/*
 * Boils a scenario's text description down to the few values of a chapter scene: races, ground,
 * seed, hour, goal, guards and prize. ReadChapterScene parses the text and fills the simple
 * values, then ReadGoal follows identifiers from the mission to its target and on to the units and
 * item there. The lookups answer an empty string or null when something is absent, so they can be
 * chained without a check at each step.
 */
#include "Content/Media/ChapterStory.h"

#include "Content/Scenarios/ScenarioDescription.h"
#include "Content/Tables/ContentFiles.h"
#include "Content/Tables/CsvReader.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace
{
using Object = ScenarioDescription::Object;

// Takes the first field of that name. A missing field and an empty one look the same to the
// caller.
std::string FieldOf(const Object& object, const std::string& name)
{
  for (const ScenarioDescription::Field& field : object.fields)
    if (field.name == name)
      return field.value;
  return "";
}

// An empty identifier matches nothing, even an object whose own identifier is empty, so an unset
// reference gives null. The pointer leads into story.objects and lasts only as long as that list
// is unchanged.
const Object* FindObject(const ScenarioDescription& story, const std::string& id)
{
  for (const Object& object : story.objects)
    if (!id.empty() && object.id == id)
      return &object;
  return nullptr;
}

// Answers 0 to 3 in the order of the list and 4 for any other text, the same numbering that
// FigureOf gives its races.
int RaceIndex(const std::string& race)
{
  static const char* const races[] = {"L_HUMAN", "L_DWARF", "L_HERETIC", "L_UNDEAD"};
  const auto found = std::find(std::begin(races), std::end(races), race);
  return found != std::end(races) ? static_cast<int>(found - std::begin(races)) : 4;
}

// The share of the map's cells whose letter is one of `letters`.
double Share(const std::vector<std::string>& rows, const std::string& letters)
{
  std::size_t cells = 0, matching = 0;
  for (const std::string& row : rows)
  {
    cells += row.size();
    matching += static_cast<std::size_t>(
        std::count_if(row.begin(), row.end(), [&](char c) { return letters.find(c) != std::string::npos; }));
  }
  return cells == 0 ? 0.0 : static_cast<double>(matching) / static_cast<double>(cells);
}

// The order of the tests decides: a map with 20% water and 50% forest is water. On a map without
// much water or mountain, 40% forest gives kForest, 20% kMixed and 5% kOpen. A map without cells
// has shares of 0 and ends as kOpen.
EChapterGround GroundOf(const std::vector<std::string>& rows)
{
  if (Share(rows, "~") >= 0.12)
    return EChapterGround::kWater;
  if (Share(rows, "^") >= 0.15)
    return EChapterGround::kMountain;
  const double forest = Share(rows, "nhdeu");
  if (forest >= 0.33)
    return EChapterGround::kForest;
  return forest < 0.1 ? EChapterGround::kOpen : EChapterGround::kMixed;
}

// A unit type "G000UUrkbl" (docs/content.md) as the figure that shows it.
SChapterFigure FigureOf(const std::string& type)
{
  SChapterFigure figure;
  figure.unit = type;
  // A type of another length keeps the figure's default race and kind; the test also guards the
  // indexes below.
  if (type.size() != 10)
    return figure;
  const char race = type[6], kind = type[7], branch = type[8], line = type[9];
  figure.race = race >= '1' && race <= '4' ? race - '1' : 4;
  if (figure.race == 4)
  {
    static const std::map<char, EChapterFigure> neutrals = {{'1', EChapterFigure::kWolf},
                                                            {'2', EChapterFigure::kBandit},
                                                            {'3', EChapterFigure::kGoblin},
                                                            {'4', EChapterFigure::kOrc}};
    const auto found = neutrals.find(line);
    // The kind digit goes before the line digit: "G000UU0113" is a chief although its last digit
    // is '3', while "G000UU0013" is a goblin.
    figure.kind = kind == '1'               ? EChapterFigure::kChief
                  : found != neutrals.end() ? found->second
                                            : EChapterFigure::kBrute;
    return figure;
  }
  static const std::map<char, EChapterFigure> kinds = {{'1', EChapterFigure::kLeader},
                                                       {'2', EChapterFigure::kMage},
                                                       {'3', EChapterFigure::kGuardian},
                                                       {'4', EChapterFigure::kBrute}};
  static const std::map<char, EChapterFigure> branches = {{'2', EChapterFigure::kArcher},
                                                          {'3', EChapterFigure::kMage}};
  const auto ofKind = kinds.find(kind);
  const auto ofBranch = branches.find(branch);
  // The branch counts only when the kind digit is not in the table. "G000UU1021" has kind '0' and
  // branch '2', so it becomes an archer of race 0.
  figure.kind = ofKind != kinds.end()        ? ofKind->second
                : ofBranch != branches.end() ? ofBranch->second
                                             : EChapterFigure::kFighter;
  return figure;
}

// Looks through the fields UNIT_0 to UNIT_5 and appends a figure for each one that leads to an
// object, in slot order. A null holder adds nothing, so callers can pass a failed lookup straight
// in.
void AddUnits(const ScenarioDescription& story, const Object* holder, std::vector<SChapterFigure>& guards)
{
  for (int i = 0; holder != nullptr && i < 6; ++i)
    if (const Object* unit = FindObject(story, FieldOf(*holder, "UNIT_" + std::to_string(i))))
      guards.push_back(FigureOf(FieldOf(*unit, "TYPE")));
}

// The item type's category in the item table: 1 armour .. 11 valuable.
EChapterPrize PrizeOf(const std::string& itemType, const std::string& itemsPath, std::string& error)
{
  std::string text;
  std::vector<CsvRecord> records;
  // Failure shows only in the error text, because kNone is also the answer for an item type that
  // has no row in the table.
  if (!ReadWholeFile(itemsPath, text) || !ParseCsv(text, records, error))
  {
    error = "cannot read the item table " + itemsPath + (error.empty() ? "" : ": " + error);
    return EChapterPrize::kNone;
  }
  // The first row whose first column is the item type decides, by the number in its second column.
  // Text that is no number reads as 0 and falls to the default, kMagic.
  for (const CsvRecord& record : records)
    if (record.fields.size() > 1 && record.fields[0] == itemType)
      switch (std::atoi(record.fields[1].c_str()))
      {
      case 1:
        return EChapterPrize::kArmour;
      case 2:
        return EChapterPrize::kJewel;
      case 3:
        return EChapterPrize::kWeapon;
      case 4:
        return EChapterPrize::kBanner;
      case 11:
        return EChapterPrize::kValuable;
      default:
        return EChapterPrize::kMagic;
      }
  return EChapterPrize::kNone;
}

std::vector<const Object*> ObjectsOf(const ScenarioDescription& story, const std::string& className)
{
  std::vector<const Object*> found;
  for (const Object& object : story.objects)
    if (object.className == className)
      found.push_back(&object);
  return found;
}

// Only the first mission counts. Its target's class picks the goal, and without a target the
// search turns to the foe's capital.
bool ReadGoal(const ScenarioDescription& story, const std::string& itemsPath, SChapterScene& scene,
              std::string& error)
{
  const std::vector<const Object*> missions = ObjectsOf(story, "CKelMission");
  const Object* target = missions.empty() ? nullptr : FindObject(story, FieldOf(*missions[0], "OBJV_ID"));
  if (target != nullptr && target->className == "CKelRuin")
  {
    scene.goal = EChapterGoal::kRuin;
    const Object* item = FindObject(story, FieldOf(*target, "ITEM"));
    if (item != nullptr)
      scene.prize = PrizeOf(FieldOf(*item, "ITEM_TYPE"), itemsPath, error);
    AddUnits(story, target, scene.guards);
    // PrizeOf reports trouble through error alone, so an empty text means success here. The caller
    // therefore has to pass in an empty error.
    return error.empty();
  }
  if (target != nullptr)
  {
    // Any target that is neither a ruin nor a stack is shown as a village.
    scene.goal = target->className == "CKelStack" ? EChapterGoal::kBand : EChapterGoal::kVillage;
    AddUnits(story, target, scene.guards);
    return true;
  }
  // No goal named: the foe's capital, with its guardian and the stack inside.
  const std::vector<const Object*> players = ObjectsOf(story, "CKelPlayer");
  // The second CKelPlayer in the story's order is taken as the foe, so at least two players are
  // needed before a capital can match.
  for (const Object* capital : ObjectsOf(story, "CCapital"))
    if (players.size() > 1 && FieldOf(*capital, "OWNER") == players[1]->id)
    {
      scene.goal = EChapterGoal::kCapital;
      AddUnits(story, capital, scene.guards);
      // The stack's units follow the capital's own in the list; a capital without a stack adds
      // none here.
      AddUnits(story, FindObject(story, FieldOf(*capital, "STACK")), scene.guards);
      return true;
    }
  error = "the map has no foe's capital and its mission names no goal";
  return false;
}
}

bool ReadChapterScene(const std::string& storyPath, const std::string& itemsPath, SChapterScene& scene,
                      std::string& error)
{
  std::string text;
  ScenarioDescription story;
  if (!ReadWholeFile(storyPath, text))
  {
    error = "cannot read the story " + storyPath;
    return false;
  }
  if (!ParseScenarioDescription(text, &story, &error))
  {
    error = storyPath + ": " + error;
    return false;
  }
  // Clears what the caller's scene held before. A failure from here on leaves it partly filled.
  scene = SChapterScene{};
  for (const ScenarioDescription::Setting& setting : story.settings)
    if (setting.key == "races")
    {
      // The value's first two words are the own and the foe's race: "L_DWARF L_UNDEAD" gives 1 and
      // 3. A missing word stays empty and becomes 4.
      std::istringstream words(setting.value);
      std::string own, foe;
      words >> own >> foe;
      scene.race = RaceIndex(own);
      scene.foeRace = RaceIndex(foe);
    }
  scene.ground = GroundOf(story.terrain);
  // Seed and hour follow from the story's two numbers alone, so the same story gets the same scene
  // each time. Index 2 and number 3 give seed 2 * 7 + 3 = 17 and hour 5 % 4 = 1.
  scene.seed = story.index * 7 + story.number;
  scene.hour = (story.index + story.number) % 4;
  return ReadGoal(story, itemsPath, scene, error);
}
