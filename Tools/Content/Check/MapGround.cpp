/*
 * Compares the ground of a map's cells with the kind of ground its English name calls for.
 * FindMapGroundFaults looks the name up in a fixed table, has CountGround go over the cells once,
 * and passes the counts to AtLeast or AtMost, which add a finding when a limit is broken.
 * PlainPercentOfKind only hands out a limit for plain ground, which is not tested here.
 */
#include "Content/Check/MapGround.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Map/CKelmoraMap.h"

#include <map>

namespace
{
// The maps whose names call for a ground of their own.
const std::map<std::string, MapGroundKind>& GroundKinds()
{
  // The names must match exactly. A map that is renamed without a change here falls back to Mixed,
  // and its ground is then no longer checked.
  static const std::map<std::string, MapGroundKind> kinds = {
      {"The Burning Ford", MapGroundKind::Water},
      {"The Grey Pass", MapGroundKind::Mountain},
      {"Crown of Harrowmere", MapGroundKind::Forest},
      {"Deep Roads", MapGroundKind::Mountain},
      {"The Salt Mine", MapGroundKind::Mountain},
      {"Hammer and Ash", MapGroundKind::Open},
      {"The Last Forge", MapGroundKind::Mountain},
      {"The Red Choir", MapGroundKind::Mountain},
      {"Glass Desert", MapGroundKind::Open},
      {"The Quiet Graves", MapGroundKind::Forest},
      {"Bone Harvest", MapGroundKind::Open},
      {"Drowned Bells", MapGroundKind::Water},
      {"Night Without End", MapGroundKind::Forest},
      {"Four Crowns", MapGroundKind::Water},
      {"Ashen Fork", MapGroundKind::Open},
      {"Emberfall", MapGroundKind::Open},
  };
  return kinds;
}

// The least share, in percent, of the ground a kind calls for, and the
// most of woods and of water on open land.
constexpr int kMountainPercent = 15;
constexpr int kWaterPercent = 10;
constexpr int kForestPercent = 35;
constexpr int kOpenWoodsPercent = 8;
constexpr int kOpenWaterPercent = 3;

struct GroundShares
{
  int cells = 0;
  // Indexed directly by the ground's identifier. Only 1 to 4 are counted, so slot 0 stays 0.
  int counts[5] = {};

  // The share is rounded down, which works against the lower limits and in favour of the upper
  // ones: 149 of 1000 cells is 14 and misses a least share of 15, while 89 of 1000 is 8 and keeps
  // to a most of 8. A map with no counted cells gives 0 instead of a division by zero.
  int Percent(LGroundCategory ground) const { return cells > 0 ? counts[ground.GetId()] * 100 / cells : 0; }
};

GroundShares CountGround(const CKelmoraScenarioMap& map)
{
  GroundShares shares;
  const CKelmoraMap* terrain = GetKelmoraMap(&map);
  if (terrain == nullptr)
  {
    // With no cells every share is 0, so a map whose name calls for mountains, water or forest is
    // reported as having 0 %.
    return shares;
  }
  for (int y = 0; y < terrain->GetSide(); ++y)
  {
    for (int x = 0; x < terrain->GetSide(); ++x)
    {
      LGroundCategory ground;
      // The range test keeps the identifier inside the array. A cell that fails it, or whose
      // ground cannot be read, is left out of the total too, so it does not lower the other
      // shares.
      if (terrain->GetGround(&ground, {x, y}, &map) && ground.GetId() >= 1 && ground.GetId() <= 4)
      {
        ++shares.cells;
        ++shares.counts[ground.GetId()];
      }
    }
  }
  return shares;
}

void AtLeast(const GroundShares& shares, LGroundCategory ground, const char* name, int least,
             std::vector<std::string>& findings)
{
  // A share equal to the limit passes, here and in AtMost.
  if (shares.Percent(ground) < least)
  {
    findings.push_back(std::to_string(shares.Percent(ground)) + " % of the cells are " + name +
                       " (its name calls for at least " + std::to_string(least) + " %)");
  }
}

void AtMost(const GroundShares& shares, LGroundCategory ground, const char* name, int most,
            std::vector<std::string>& findings)
{
  if (shares.Percent(ground) > most)
  {
    findings.push_back(std::to_string(shares.Percent(ground)) + " % of the cells are " + name +
                       " (open land holds at most " + std::to_string(most) + " %)");
  }
}
}

MapGroundKind GroundKindOfMap(const std::string& englishName)
{
  const auto it = GroundKinds().find(englishName);
  // A name that is not in the table is no error; it gives Mixed.
  return it != GroundKinds().end() ? it->second : MapGroundKind::Mixed;
}

int PlainPercentOfKind(MapGroundKind kind)
{
  return kind == MapGroundKind::Open ? 90 : 70;
}

std::vector<std::string> FindMapGroundFaults(const CKelmoraScenarioMap& map)
{
  std::vector<std::string> findings;
  const CScenarioInfo* info = GetScenarioInfo(&map);
  // Without the scenario's info there is no name to judge by, so an empty result can also mean
  // that nothing was checked.
  if (info == nullptr)
  {
    return findings;
  }
  const GroundShares shares = CountGround(map);
  switch (GroundKindOfMap(info->GetNameText().English().c_str()))
  {
  case MapGroundKind::Mountain:
    AtLeast(shares, LGroundCategory::L_MOUNTAIN, "mountains", kMountainPercent, findings);
    break;
  case MapGroundKind::Water:
    AtLeast(shares, LGroundCategory::L_WATER, "water", kWaterPercent, findings);
    break;
  case MapGroundKind::Forest:
    AtLeast(shares, LGroundCategory::L_FOREST, "forest", kForestPercent, findings);
    break;
  // Open land has upper limits only, and the two are tested apart, so one map can get two
  // findings.
  case MapGroundKind::Open:
    AtMost(shares, LGroundCategory::L_FOREST, "forest", kOpenWoodsPercent, findings);
    AtMost(shares, LGroundCategory::L_WATER, "water", kOpenWaterPercent, findings);
    break;
  case MapGroundKind::Mixed:
    break;
  }
  return findings;
}
