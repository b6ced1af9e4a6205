#pragma once

class IKelmoraObjectMap;
class IKelmoraStreamEnv;

// Checks, after a whole scenario has loaded, that every member of its lists
// (units, stacks, cities, items, bags, ruins, sites, tombs, rods, crystals,
// landmarks, roads, players and hints) is an object of the list's class in
// the map; records "KelmoraScenario: Listed object '%s' missing" in the
// environment for the first one that is not. A list naming objects the file
// does not hold would otherwise load as good and fail its first reader. A
// map without its scenario root (the objects of a refresh) passes.
bool CheckLoadedListMembers(const IKelmoraObjectMap* objectMap, IKelmoraStreamEnv* env);
