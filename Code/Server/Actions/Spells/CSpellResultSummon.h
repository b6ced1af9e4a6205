#pragma once

#include "Server/Actions/Spells/CSpellResult.h"

// A new stack of the spell's unit on the cell, the caster's, its leader in the middle of the back row.
class CSpellResultSummon : public CSpellResult
{
public:
  using CSpellResult::CSpellResult;
  bool Apply() override;
};
