#include "ImgLib/Images/RemapTables.h"

#include "Engine/Palette/PaletteFunctions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>

namespace
{
struct STint
{
  uint8_t red, green, blue;
};

// The fifteen lists, in the order they are built.
enum EList
{
  kSeries0,
  kSingle0,
  kSingle1,
  kSeries2,
  kSingle2,
  kSeries3,
  kSingle3,
  kSingle7,
  kSingle5,
  kSeries4,
  kSingle4,
  kSingle9,
  kSeries6,
  kSingle10,
  kSingle12,
  kListCount
};

struct SBuild
{
  EList list;
  STint tint;
  unsigned step;  // the single table's strength, step / steps
  unsigned steps; // for a series: tables 0 .. steps - 1 of strength k / divisor
  unsigned divisor;
};

constexpr unsigned kSingle = 0;
constexpr SBuild kBuilds[kListCount] = {
    {kSeries0, {167, 5, 3}, kSingle, 5, 7},      {kSingle0, {167, 5, 3}, 29, kSingle, 42},
    {kSingle1, {87, 11, 0}, 29, kSingle, 42},    {kSeries2, {55, 92, 128}, kSingle, 6, 8},
    {kSingle2, {55, 92, 128}, 29, kSingle, 42},  {kSeries3, {217, 236, 244}, kSingle, 12, 12},
    {kSingle3, {181, 112, 57}, 29, kSingle, 42}, {kSingle7, {243, 202, 128}, 29, kSingle, 50},
    {kSingle5, {77, 79, 82}, 29, kSingle, 50},   {kSeries4, {71, 134, 41}, kSingle, 6, 8},
    {kSingle4, {71, 134, 41}, 29, kSingle, 60},  {kSingle9, {0, 0, 0}, 25, kSingle, 50},
    {kSeries6, {77, 79, 82}, kSingle, 5, 7},     {kSingle10, {25, 54, 107}, 25, kSingle, 50},
    {kSingle12, {66, 3, 0}, 29, kSingle, 42},
};

// The single table's list and the series' list of each code 0..12; -1 where
// the code has none.
constexpr int kSingleOf[13] = {kSingle0, kSingle1, kSingle2, kSingle3,  kSingle4, kSingle5, kSingle5,
                               kSingle7, kSingle7, kSingle9, kSingle10, kSingle9, kSingle12};
constexpr int kSeriesOf[13] = {kSeries0, -1, kSeries2, kSeries3, kSeries4, kSeries0, kSeries6,
                               -1,       -1, -1,       -1,       -1,       -1};

// The lists, the palette they are made against, and which lists are made:
// a list is made on its first asking, since few screens draw through tints
// and the start need not wait for all of them.
struct STables
{
  std::array<RemapTableList, kListCount> lists;
  std::array<uint8_t, 1024> palette{};
  bool hasPalette = false;
  std::array<bool, kListCount> made{};
  // Held while a list is looked up or made, and while the set is reset:
  // the map's scene and the screens may ask from different threads.
  std::mutex lock;
};

STables& Tables()
{
  static STables tables;
  return tables;
}

std::vector<uint8_t> MakeTable(const uint8_t* palette, const STint& tint, unsigned step, unsigned steps)
{
  const uint8_t target[3] = {tint.blue, tint.green, tint.red};
  uint8_t moved[1024];
  BuildFadedPalette(moved, palette, target, step, steps);
  std::vector<uint8_t> table(256);
  BuildRemapTable(table.data(), palette, moved);
  return table;
}

void MakeList(STables& tables, EList which)
{
  const SBuild& build = kBuilds[which];
  RemapTableList& list = tables.lists[which];
  if (build.steps == kSingle)
  {
    list.push_back(MakeTable(tables.palette.data(), build.tint, build.step, build.divisor));
    return;
  }
  for (unsigned k = 0; k < build.steps; ++k)
    list.push_back(MakeTable(tables.palette.data(), build.tint, k, build.divisor));
}
}

void BuildRemapTables(const uint8_t* screenPalette)
{
  STables& tables = Tables();
  const std::lock_guard<std::mutex> hold(tables.lock);
  for (RemapTableList& list : tables.lists)
    list.clear();
  std::copy(screenPalette, screenPalette + tables.palette.size(), tables.palette.begin());
  tables.hasPalette = true;
  tables.made.fill(false);
}

const RemapTableList* GetRemapTable(unsigned code, bool single)
{
  if (code > 12)
    return nullptr;
  const int list = single ? kSingleOf[code] : kSeriesOf[code];
  if (list < 0)
    return nullptr;
  STables& tables = Tables();
  const std::lock_guard<std::mutex> hold(tables.lock);
  const auto which = static_cast<std::size_t>(list);
  if (tables.hasPalette && !tables.made[which])
  {
    MakeList(tables, static_cast<EList>(list));
    tables.made[which] = true;
  }
  return &tables.lists[which];
}
