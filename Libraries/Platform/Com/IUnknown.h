#pragma once

#include "Platform/Com/GUID.h"

#include <cstdint>

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

// The identity base of reference-counted component objects: every interface
// of one object answers the same IUnknown pointer to QueryInterface with
// IID_IUnknown, which is how two interface pointers are told to belong to the
// same object.
class IUnknown
{
public:
  // On success stores an interface pointer with one more reference.
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

protected:
  virtual ~IUnknown() = default;
};

extern const IID IID_IUnknown;
