#pragma once

#include "Server/Actions/Nobles/CNobleActionResult.h"

// The named unit of the target is killed; a stack of one living unit is
// destroyed whole.
class CNobleActionResultAssassinate : public CNobleActionResult
{
public:
  CNobleActionResultAssassinate(const CKelmoraID& victim, bool wholeStack) noexcept
      : CNobleActionResult(victim), m_wholeStack(wholeStack)
  {
  }

  bool Apply(CKelServerLogic* logic, const CKelmoraID& noble, const CKelmoraID& target,
             ChangedIds* changed) override;

private:
  bool m_wholeStack;
};
