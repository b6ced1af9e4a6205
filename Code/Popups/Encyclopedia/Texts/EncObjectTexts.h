#pragma once

#include "Base/Strings/ky_string.h"

#include <vector>

class CCurrency;

// The texts of the encyclopedia's stack, city, ruin and object pages, built
// from the interface text table out of the figures the pages read from the
// scenario. Each answers the new text.

// The race's name, or the text of "no owner" for none.
ky_string EncOwnerRaceText(const char* raceName);
// A stack whose owner the viewer does not spy on: its leader, its race and
// the closing remark.
ky_string EncStackNoSpyText(const char* leaderName, const ky_string& raceText);

// What the city page says of the city's rank.
struct EncCityRank
{
  bool capital = false;
  int villageSize = 0;
};
ky_string EncCityInfoText(const char* name, const ky_string& raceText, const EncCityRank& rank,
                          int regeneration);
ky_string EncCityNoSpyText(const char* name, const ky_string& raceText);
// The leader of the stack inside the city; null for none.
ky_string EncCityStackText(const char* leaderName);

// The ruin's text for a restricted page: looted, or not visited yet.
ky_string EncRuinClosedText(bool looted, const char* title);

// A bag's general text, or the text of more items than the page shows.
ky_string EncBagText(bool contents, int itemCount);
// The items a bag page shows at most.
constexpr int kEncBagShown = 6;

ky_string EncSiteText(const char* title, const char* description);

// One grave of a tomb: the stack's name and its killer's (null: none).
struct EncTombEntry
{
  ky_string stack;
  const char* killer = nullptr;
};
ky_string EncTombText(const std::vector<EncTombEntry>& entries);

ky_string EncRodText(const char* raceName);

ky_string EncCrystalIncomeText(const CCurrency& income);
// The race of the crystal's ground (null: none) and the viewer, when there
// is one: whether its race is that race.
struct EncCrystalViewer
{
  bool given = false;
  bool sameRace = false;
};
ky_string EncCrystalOwnerText(const char* groundRaceName, const EncCrystalViewer& viewer);

// The race's share of the map's cells; a map of no cells shows 0 %.
ky_string EncRaceShareText(const char* raceName, int cells, int total);

// The item's name and description with a wand's casting cost (null: none).
ky_string EncItemText(const char* name, const char* description, const CCurrency* wandCost);
ky_string EncItemPriceText(const CCurrency& value);

// How a player stands to the viewer.
enum class EncRelation
{
  kSelf,
  kWar,
  kPeace,
  kAlliance,
  kNeutral,
};
// The lord's kind: 0 mage, 1 warrior, any other the third kind.
ky_string EncPlayerText(const char* name, const char* description, int lordKind, EncRelation relation);

// The spell's name and description.
ky_string EncSpellTitleText(const char* name, const char* description);
ky_string EncSpellBuyText(const CCurrency& cost);
ky_string EncBuildingNameText(const char* name);
