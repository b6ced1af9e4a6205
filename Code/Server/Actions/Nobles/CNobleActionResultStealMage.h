#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The noble's owner learns the named spell, taken from the mage's offer.
class CNobleActionResultStealMage : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
