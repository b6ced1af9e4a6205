/*
 * Supplies the values and text ids of the option spins and finds the row to show for a stored
 * setting. A value table and its label table are matched by row number, so a row added to one
 * needs its partner in the other.
 */
#include "Popups/Options/OptionRows.h"

#include <cstdlib>

namespace
{
// low + (high - low) * f, truncated toward zero.
std::vector<std::int32_t> OptionRowsSpread(std::int32_t low, std::int32_t high,
                                           const std::vector<double>& factors)
{
  // With 0 and 127, the factor 0.33 gives 41.91, cut to 41. The ends may also fall: 100 and 0 with
  // 0.5 give 100 - 50 = 50.
  std::vector<std::int32_t> rows;
  for (double factor : factors)
    rows.push_back(low + static_cast<std::int32_t>((high - low) * factor));
  return rows;
}
}

namespace OptionRows
{
std::vector<std::int32_t> Volumes()
{
  return OptionRowsSpread(0, 127, {0.0, 0.33, 0.66, 1.0});
}

std::vector<std::int32_t> Speeds()
{
  return OptionRowsSpread(1, 3, {0.0, 0.5, 1.0});
}

std::vector<std::int32_t> ScrollDelays()
{
  return OptionRowsSpread(100, 0, {0.0, 0.5, 1.0});
}

std::vector<std::int32_t> Switches()
{
  return {1, 0};
}

std::vector<const char*> VolumeLabels()
{
  return {"X005TA0110", "X005TA0111", "X005TA0112", "X005TA0113"};
}

std::vector<const char*> SpeedLabels()
{
  return {"X005TA0114", "X005TA0115", "X005TA0116"};
}

std::vector<const char*> ScrollLabels()
{
  return SpeedLabels();
}

std::vector<const char*> SwitchLabels()
{
  return {"X005TA0417", "X005TA0418"};
}

int NearestRow(const std::vector<std::int32_t>& rows, std::int32_t value)
{
  // A value beyond the table gets the nearest end: 5 against 1, 2, 3 gives row 2.
  int best = 0;
  for (int row = 1; row < static_cast<int>(rows.size()); ++row)
    if (std::abs(rows[row] - value) < std::abs(rows[best] - value))
      best = row;
  return best;
}
}
