#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The noble's owner gets a spy on the target's owner (the named player).
class CNobleActionResultSpy : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
