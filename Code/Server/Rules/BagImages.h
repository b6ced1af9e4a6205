#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The pictures that a bag of dropped items may show on the map: one fixed
// picture for a bag lying on water, and the list that bags on land draw
// from. The image data installs the list when it loads, before any game
// runs; until then it is empty.

inline constexpr const char* kWaterBagImage = "GITN0028";
inline constexpr std::size_t kBagImageNameLength = 8;

// Keeps the names sorted in byte order, each once; names longer than a bag
// picture's name are left out.
void SetBagImageNames(const std::vector<std::string>& names);
int GetBagImageCount();
// The name at the index of the sorted list, or null outside it.
const char* GetBagImageName(int index);
