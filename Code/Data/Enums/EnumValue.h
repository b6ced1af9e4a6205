#pragma once

#include "Data/Enums/CEnumConstant.h"

// Whether the value a record or a table points to is the given value. A
// record holds values of its own, so two pointers to the same value need
// not be equal: values are compared, never their addresses. A value not
// found in its table (unbound) is no value to find.
template <class L> bool IsEnumValue(const L* value, const L& wanted) noexcept
{
  return value != nullptr && wanted.IsBound() && *value == wanted;
}
