/*
 * Declares an action result that starts a battle instead of changing the target's objects itself.
 */
#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The two leaders fight alone.
class CNobleActionResultDuel : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
