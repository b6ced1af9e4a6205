#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// A new item of the named type, taken from the merchant's wares, goes to the noble.
class CNobleActionResultStealMerchant : public CNobleActionResult
{
public:
  using CNobleActionResult::CNobleActionResult;

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;
};
