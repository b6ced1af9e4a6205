#pragma once

namespace zvfuzz
{
// The tables that loading the seed scenario (root, information, units)
// reads, in the order the scenario database target takes them from its input
// (each as a little-endian 32-bit length and the file's bytes).
inline constexpr const char* kScenarioDbTables[] = {"SObjMap.dbf", "SScen.dbf",  "SInfo.dbf", "SCount.dbf",
                                                    "TScen.dbf",   "SUnitL.dbf", "SUnit.dbf", "SUnitM.dbf"};
}
