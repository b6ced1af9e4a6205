#pragma once

#include <string>

// The version text the game program carries in its file: the build marks it
// as "@(#)FileVersion:" followed by the text and a zero byte.
namespace GameVersion
{
inline constexpr const char* kMark = "@(#)FileVersion:";
inline constexpr const char* kUnknown = "Unknown";
inline constexpr std::size_t kMaxLength = 63;

// The first marked text of the file, cut to 63 characters; "Unknown" when
// the file is missing or carries no mark with a printable text after it.
std::string Read(const std::string& programPath);
}
