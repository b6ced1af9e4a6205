#pragma once

#include <string>
#include <vector>

class CKelmoraScenarioMap;

// What disagrees between the objects of a scenario and their containers:
// every listed unit, stack, item, bag, tomb, rod and city is an object of
// its class in the map and every such object is listed; every unit stands in
// exactly one group and every item lies with exactly one holder (a stack, a
// city, a bag or a ruin); a group places each of its units once (a big one
// on an even place and the one after it) and nothing else; a stack's leader
// stands in its group and its equipped items lie in its inventory; a stack
// outside a city, a bag and a city stand in the plan at their cell; a stack
// inside a city is the one that city records and has the city's owner; a
// tomb and a rod stand in the plan at their cell; spell effects lie on units
// of the map. One line per disagreement, empty when all agree.
//
// It walks the whole scenario: the tests run it after their changes, and
// debug builds of the server run it after each load and save.
std::vector<std::string> ListScenarioInconsistencies(const CKelmoraScenarioMap& map);
