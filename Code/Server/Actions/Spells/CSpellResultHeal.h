#pragma once

#include "Server/Actions/Spells/CSpellResult.h"

// Every unit of the stack on the cell gains the spell's hit points.
class CSpellResultHeal : public CSpellResult
{
public:
  using CSpellResult::CSpellResult;
  bool Apply() override;
};
