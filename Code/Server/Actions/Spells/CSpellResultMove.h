#pragma once

#include "Server/Actions/Spells/CSpellResult.h"

// The stack on the cell regains part of its leader's movement.
class CSpellResultMove : public CSpellResult
{
public:
  using CSpellResult::CSpellResult;
  bool Apply() override;
};
