#pragma once

#include "Base/CKelmoraID.h"

#include <memory>

class IBatAttack;
class IKelmoraObjectMap;

// The kind of action for the action code: 1 skip, 2 retreat, 3 surrender;
// any other code is an attack of the kind the acting unit's attack class
// names. Null when the acting unit has no attack of a known class.
std::unique_ptr<IBatAttack> CreateBatAttack(const IKelmoraObjectMap* map, const CKelmoraID& attackerGroupId,
                                            const CKelmoraID& defenderGroupId, int action,
                                            const CKelmoraID& actingUnitId);
