#pragma once

#include "Server/Actions/Nobles/INobleActionResult.h"

// What every noble result holds: the identifier it names and its value.
class CNobleActionResult : public INobleActionResult
{
public:
  explicit CNobleActionResult(const CKelmoraID& named, int value = 0) noexcept
      : m_named(named), m_value(value)
  {
  }

  int GetValue() const override { return m_value; }
  CKelmoraID GetTargetId() const override { return m_named; }

protected:
  CKelmoraID m_named;
  int m_value;
};
