#pragma once

#include "Server/Actions/Spells/CSpellResult.h"

// The units of the stack on the cell that are not immune to the spell's
// source lose its damage; a stack left without a living unit is destroyed
// once the cast has been announced.
class CSpellResultAttack : public CSpellResult
{
public:
  using CSpellResult::CSpellResult;
  bool Apply() override;
  bool Finish() override;

private:
  CKelmoraID m_stack;
  bool m_emptied = false;
};
