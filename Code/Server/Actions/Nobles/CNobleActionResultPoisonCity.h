#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The garrison of the target city and the stack inside lose the named percent of their hit points.
class CNobleActionResultPoisonCity : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
