#pragma once

class CScenarioVisitor;
class IKelmoraObjectMap;

// Offers the visitor to the scenario's 21 containers in the fixed dispatch
// order (INFO, MISSION, PLAYERS, FORTS, MAP, PLAN, ROADS, STACKS, UNITS,
// LMARKS, ITEMS, BAGS, SITES, RUINS, TOMBS, RODS, CRYSTALS, SPELLS, CASTS,
// DIPLO, HINTS) with the mode; false at the first refusal, the later
// containers unvisited. A map without its root, or whose root lacks one of
// its containers (absent, or not a container of that kind), is refused before
// any container is visited.
bool VisitScenarioContainers(CScenarioVisitor* visitor, IKelmoraObjectMap* objectMap, int mode);

// Mode 0: the check pass alone. Mode 1: the check pass and, when it passed,
// the change pass. Any other mode: false after the check pass, nothing
// changed. True only when every pass run was accepted by all containers.
bool ApplyScenarioVisitor(CScenarioVisitor* visitor, IKelmoraObjectMap* objectMap, int mode);
