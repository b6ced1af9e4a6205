#pragma once

#include "Scenario/IKelmoraObjectMap.h"

class CKelmoraScenario;

namespace terramaker
{
// Fills an object map that holds only its root with the 21 containers of a
// new scenario of an allowed map size: a map of plain neutral land, a plan
// of that size, the information with the editor's defaults, the objective to
// transform 51 cells, and empty lists. False when the root names its
// information already, or when an insertion or a set-up fails (what was
// inserted stays).
bool CreateEmptyScenario(CKelmoraScenario& root, IKelmoraObjectMap* map, int mapSize);
}
