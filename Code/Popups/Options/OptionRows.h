#pragma once

#include <cstdint>
#include <vector>

// The rows of the in-game options: each spin button shows one label per
// row, and the chosen row's value is what the setting takes.
namespace OptionRows
{
// 0, 41, 83, 127.
std::vector<std::int32_t> Volumes();
// 1, 2, 3.
std::vector<std::int32_t> Speeds();
// The map's edge-scroll delays in milliseconds: 100, 50, 0.
std::vector<std::int32_t> ScrollDelays();
// On, off: 1, 0.
std::vector<std::int32_t> Switches();
// The text of each row of the tables above, row by row: off, low, medium,
// high; slow, normal, fast (the scroll delays too: a longer delay between
// steps scrolls slower); on, off.
std::vector<const char*> VolumeLabels();
std::vector<const char*> SpeedLabels();
std::vector<const char*> ScrollLabels();
std::vector<const char*> SwitchLabels();
// The row whose value is nearest the setting; the earlier row on a tie; 0
// for an empty table.
int NearestRow(const std::vector<std::int32_t>& rows, std::int32_t value);
}
