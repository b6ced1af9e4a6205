/*
 * Even a factory that accepts any identifier type refuses an invalid identifier.
 */
#include "Scenario/Storage/CStreamRegisterBase.h"

#include "Base/CKelmoraID.h"

bool CStreamRegisterBase::AcceptsId(const CKelmoraID& id) const
{
  if (!id.IsValid())
  {
    return false;
  }
  return m_idType == kAnyIdType || id.GetType() == m_idType;
}
