#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The noble's owner learns what the ruin holds: it becomes one of its visitors.
class CNobleActionResultSpyRuin : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
