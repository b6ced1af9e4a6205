#pragma once

#include "Base/CKelmoraID.h"
#include "Server/Rules/ChangedIds.h"

class CKelServerLogic;

// What a noble's successful action does, one class per action category:
// made when the action is chosen, told to the players with the roll, and
// applied on success.
class INobleActionResult
{
public:
  virtual ~INobleActionResult() = default;
  // The amount of the action: percent for poisons, gold for stolen gold,
  // 0 for the others.
  virtual int GetValue() const = 0;
  // The identifier the action names (an item, spell, player or the target).
  virtual CKelmoraID GetTargetId() const = 0;
  // Carries the action out for the noble's stack against the target and
  // adds what changed to the set.
  virtual bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
                     ChangedIds* changed) = 0;
};
