#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The noble's owner learns the named spell of the target's owner.
class CNobleActionResultStealSpell : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
