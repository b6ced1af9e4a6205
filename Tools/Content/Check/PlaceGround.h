#pragma once

#include "Content/Scenarios/ScenarioDescription.h"

#include <string>
#include <vector>

// Places against the ground they stand on: a village or a ruin named for
// water (a ford, a mere, a sunken chapel) stands by the water, and a ruin
// is guarded by a creature of the waters (the sea serpent, the marsh witch,
// the harpooner, the pirate captain) only by the water. By the water means
// a water cell within kPlaceWaterReach cells of the footprint.
inline constexpr int kPlaceWaterReach = 5;

// Whether an English name speaks of water: one of its words begins or ends
// with a word of water ("Millford", "Heronmere", "Sunken Chapel"; a short
// one such as "fen" only ends it).
bool NamedForWater(const std::string& english);

// Whether the unit type lives in the waters.
bool IsWaterCreature(const std::string& unitType);

// The English name of the place an object is (a village, a ruin or a site);
// empty for any other object.
std::string PlaceEnglishName(const ScenarioDescription::Object& object);

// The English name of the scenario.
std::string ScenarioEnglishName(const ScenarioDescription& description);

// Every village or ruin named for water and every ruin guarded by a
// creature of the waters that stands on dry ground; one finding each.
std::vector<std::string> FindPlaceGroundFaults(const ScenarioDescription& description);
