#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The target stack's units lose the named percent of their hit points.
class CNobleActionResultPoisonStack : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
