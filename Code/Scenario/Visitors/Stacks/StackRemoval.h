#pragma once

#include "Base/CKelmoraID.h"

class CFortification;
class CKelStack;
class CKelStackList;
class CKelmoraPlan;
class CScenarioVisitor;
class IKelmoraObjectMap;

// The taking of a stack out of the scenario, the last step of the visitors
// that remove stacks.

// Whether EraseListedStack would succeed and leave nothing behind: a created
// stack of the map, listed and in the plan; inside no fortification, or
// inside one of the map that records it; every unit and item it holds
// listed, so that clearing it takes them all along.
bool CanEraseStack(const IKelmoraObjectMap* map, const CKelmoraID& stackId);
// Takes the stack out of the plan and out of its fortification, clears it
// (its units and items are destroyed), takes it out of the list and erases
// it from the map; false at the first step that refuses (the steps before
// stay done).
bool EraseListedStack(IKelmoraObjectMap* map, CScenarioVisitor* visitor, const CKelmoraID& stackId,
                      CKelmoraPlan* plan, CKelStackList* stacks);
// The fortification the stack stands in when that fortification records it;
// null otherwise.
CFortification* FindRecordingFortification(const IKelmoraObjectMap* map, const CKelStack& stack);
