#pragma once

#include "Server/Actions/Spells/CSpellResult.h"

// Every other player loses sight of the area around the cell, but for what its own stacks and cities see.
class CSpellResultFog : public CSpellResult
{
public:
  using CSpellResult::CSpellResult;
  bool Apply() override;
};
