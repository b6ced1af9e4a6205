#pragma once

#include "Server/Actions/Spells/CSpellResult.h"

// The spell's modifier lies on every unit of the stack on the cell that takes it, until the next turn.
class CSpellResultModifier : public CSpellResult
{
public:
  using CSpellResult::CSpellResult;
  bool Apply() override;
};
