#pragma once

#include <string>
#include <vector>

// Whether every moving layer that the capitals' layers ("Imgs1/capital.dat"
// of the installation) name has its clip "<NAME>.SMK" in "Imgs2/capital.ff"
// and, when it sounds, its sound in "Sounds2/capital.wdb"; what is missing
// is added to the findings.
void CheckCapitalLayerMedia(const std::string& root, std::vector<std::string>& findings);
