#pragma once

#include "Base/CKelmoraID.h"

// An identifier that may be absent, through a stream's own reader and writer
// of optional identifier values, `idValue(CKelmoraID* value, bool* absent)`
// (a null value writes an empty field): writing writes the held identifier or
// an empty value; reading replaces the pointer with a new identifier, or with
// null for an empty value.
template <class TIdValue> bool StreamOptionalIdValue(bool reading, CKelmoraID** id, TIdValue idValue)
{
  bool absent = false;
  CKelmoraID local = *id != nullptr ? **id : CKelmoraID::Invalid();
  if (!idValue(*id != nullptr || reading ? &local : nullptr, &absent))
  {
    return false;
  }
  if (reading)
  {
    *id = absent ? nullptr : new CKelmoraID(local);
  }
  return true;
}
