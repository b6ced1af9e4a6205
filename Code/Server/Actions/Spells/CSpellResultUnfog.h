#pragma once

#include "Server/Actions/Spells/CSpellResult.h"

// The caster sees the area around the cell.
class CSpellResultUnfog : public CSpellResult
{
public:
  using CSpellResult::CSpellResult;
  bool Apply() override;
};
