#pragma once

#include "Server/Rules/ChangedIds.h"

class CFortification;
class CKelUnitGroup;
class CKelmoraID;
class CPercent;
class IKelmoraObjectMap;

// Hit points that units win back between turns. Every change goes through
// the unit hit-point visitor, which keeps them within the unit's maximum;
// the identifier of each unit that gained some joins changed when given.

// A living, wounded unit gains the percentage of its maximum hit points.
// Nothing for a unit at full health, a dead one or a percentage that gives
// no point.
void HealUnitByPercent(IKelmoraObjectMap* map, const CKelmoraID& unitId, const CPercent& percent,
                       ChangedIds* changed);
// Every unit of the group by the percentage.
void HealGroupUnits(IKelmoraObjectMap* map, const CKelUnitGroup* group, const CPercent& percent,
                    ChangedIds* changed);
// Every unit of the group by its type's own regeneration plus the bonus.
void RegenerateGroupUnits(IKelmoraObjectMap* map, const CPercent& bonus, const CKelUnitGroup* group,
                          ChangedIds* changed);
// The stack standing in the fortification and then its garrison by the
// fortification's regeneration.
void HealFortificationUnits(IKelmoraObjectMap* map, const CFortification& fortification, ChangedIds* changed);
// The guards of every ruin by the game's ruin regeneration; every ruin
// joins changed.
void HealRuinGuards(IKelmoraObjectMap* map, ChangedIds* changed);
