#pragma once

#include <string>

class CapitalLayerData;
class TGlobalTable;

// Reads the capitals' picture layers of the four playable races from the
// layer file into the data, then checks that every building type of the
// table has its group. False on the first race that fails to read and when
// the check fails; layers read before stay. Writes no log line.
bool ReadCapitalLayers(const std::string& path, CapitalLayerData& data, const TGlobalTable* buildings);

// The start-up step: "capital.dat" of the folder into the program's capital
// data, checked against the game data's building types.
bool LoadCapitalLayers(const char* folder, const char* fileName);
