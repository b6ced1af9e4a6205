#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The target city changes hands for gold: its defenders leave and the noble's owner pays.
class CNobleActionResultBribe : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
