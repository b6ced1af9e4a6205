#pragma once

#include "Server/Actions/Spells/CSpellResult.h"

// The stack on the cell becomes invisible.
class CSpellResultInvisibility : public CSpellResult
{
public:
  using CSpellResult::CSpellResult;
  bool Apply() override;
};
