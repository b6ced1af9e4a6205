#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <functional>
#include <string>

class CKelStack;
class CKelmoraScenarioMap;
class IKelmoraObjectMap;

// Changes made to the sample skirmish before a scene plays it.
namespace zvtest
{
// The sample skirmish read, changed by the edit and written to the file
// with its own header; false when any of the three fails.
bool WriteEditedSkirmish(const std::string& file, const std::function<bool(CKelmoraScenarioMap&)>& edit);
// A new stack of the model's owner on the cell, led by a new leader of the
// model leader's type.
bool AddStackLike(IKelmoraObjectMap* map, const CKelStack& model, const MapPosition& cell);
}
