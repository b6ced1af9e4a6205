#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The units of the target's group change places at random.
class CNobleActionResultMisfit : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
