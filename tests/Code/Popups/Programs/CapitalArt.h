#pragma once

#include <cstdint>
#include <string>

// Stand-in pictures of the capitals for the scenes, made by our content
// tools' writers: every still layer of the capital layer data gets a
// picture of its own in "capital.dbi" (the base a view of sky and ground,
// each building a house of its own colour and size), "capital.ff" holds
// one animation, a flag, and "capital.wdb" is an empty sound bank.
namespace zvtest
{
// The animation's name in "capital.ff" (without ".SMK").
constexpr const char* kCapitalFlag = "CAPFLAG";

// Writes the three files into the folder and opens the capital loaders over
// them; false with the reason.
bool OpenStandInCapitalArt(const std::string& folder, std::string& error);
// Adds the flag to the race's base layers: an animated layer above every
// building that runs once a second and answers no hit test.
void AddCapitalFlag(std::int32_t race);
}
