#include "Popups/Options/OptionRows.h"

#include <cstdlib>

namespace
{
// low + (high - low) * f, truncated toward zero.
std::vector<std::int32_t> OptionRowsSpread(std::int32_t low, std::int32_t high,
                                           const std::vector<double>& factors)
{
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

int NearestRow(const std::vector<std::int32_t>& rows, std::int32_t value)
{
  int best = 0;
  for (int row = 1; row < static_cast<int>(rows.size()); ++row)
    if (std::abs(rows[row] - value) < std::abs(rows[best] - value))
      best = row;
  return best;
}
}
