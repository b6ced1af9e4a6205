#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Storage/CStreamRegisterBase.h"
#include "Scenario/Storage/StreamClassRegistry.h"

#include <new>

// The factory of class T, which has a constructor from const CKelmoraID*.
// One static instance per class registers itself when it is constructed:
//   static CStreamRegister<CKelUnit> s_register(".?AVCKelUnit@@", type);
template <class T> class CStreamRegister : public CStreamRegisterBase
{
public:
  CStreamRegister(const char* name, int idType) : CStreamRegisterBase(name, idType)
  {
    RegisterStreamClass(this, name);
  }

  IKelScenarioObject* Create(const CKelmoraID* id) const override { return new (std::nothrow) T(id); }
  const std::type_info& GetClass() const override { return typeid(T); }
};
