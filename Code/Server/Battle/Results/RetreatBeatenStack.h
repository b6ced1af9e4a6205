#pragma once

#include "Scenario/Map/MapGeometry.h"

class CBattleState;
class CKelServerLogic;
class CKelmoraID;

// A player's stack outside any city whose units all left the battle steps
// one cell away from its opponent: straight away first, then turning a
// little more each try, onto the first cell it may enter. It stays when
// none is free or when any of its units still stands in the battle.
void RetreatBeatenStack(CKelServerLogic* logic, const CBattleState& state, const CKelmoraID& stackId,
                        const MapPosition& opponent);
// The index of the step's direction in the eight-direction table, from
// (-1, -1) clockwise; 0 for no step.
int StepDirectionIndex(int dx, int dy);
