#pragma once

#include "Server/Actions/Nobles/INobleActionResult.h"

#include <memory>

class IKelmoraObjectMap;
class LNobleActionCat;

// The result of the action category for the noble's stack against the
// target. chosen: the item, item type or spell the action takes, or null.
// Null for a category no result carries out, and when the choice does not
// fit the target (an item it does not hold, a spell it cannot pass on, a
// ware the merchant lacks, a bribe the noble's owner cannot pay).
std::unique_ptr<INobleActionResult> CreateNobleActionResult(const IKelmoraObjectMap* map,
                                                            const LNobleActionCat& category,
                                                            const CKelmoraID& noble, const CKelmoraID& target,
                                                            const CKelmoraID* chosen);
