#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The named item goes from the target stack or city to the noble's stack.
class CNobleActionResultStealItem : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
