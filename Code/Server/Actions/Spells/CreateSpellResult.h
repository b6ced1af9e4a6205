#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Server/Actions/Spells/ISpellResult.h"

#include <memory>

class CKelServerLogic;
class TStrategicSpell;

// The result of the spell's category cast by the caster on the cell; null
// for a category no result carries out.
std::unique_ptr<ISpellResult> CreateSpellResult(const TStrategicSpell& spell, const CKelmoraID& caster,
                                                const MapPosition& cell, CKelServerLogic* logic);
