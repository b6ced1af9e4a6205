#pragma once

#include "ai/Evaluation/ObjectDanger.h"

class IKelmoraObjectMap;

// The lists the computer player orders its cities and the foreign stacks
// by: each entry's value is the group's strength (multiplier 3, the city's
// protection counted), cut to a whole number. Users sort them by value.

// The player's cities, in the scenario's order.
void RebuildCityDangerList(const IKelmoraObjectMap* map, const CKelmoraID& player, CityDangerList* list);
// The stacks of every other owner, in the scenario's order.
void RebuildEnemyStackList(const IKelmoraObjectMap* map, const CKelmoraID& player, EnemyStackList* list);
// Smallest value first; equal values keep their order.
void SortByDanger(std::vector<ObjectDanger>* list);
