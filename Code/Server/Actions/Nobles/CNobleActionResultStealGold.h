#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The noble's owner takes the named amount of gold from the target's owner.
class CNobleActionResultStealGold : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
