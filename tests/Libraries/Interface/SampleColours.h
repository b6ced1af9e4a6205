#pragma once

#include <cstdint>

namespace zvtest
{
// Palette indices of the system palette that the interface tests draw with.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kMaroon = 1;
constexpr std::uint8_t kGreen = 2;
constexpr std::uint8_t kNavy = 4;
constexpr std::uint8_t kRed = 249;
constexpr std::uint8_t kBlue = 252;
constexpr std::uint8_t kWhite = 255;
}
