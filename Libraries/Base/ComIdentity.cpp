#include "Base/ComIdentity.h"

namespace
{
// The object's identity pointer, or null; the reference it took is released
// at once: only the address is compared.
void* IdentityOf(IUnknown* object)
{
  void* identity = nullptr;
  if (object->QueryInterface(IID_IUnknown, &identity) != S_OK || !identity)
  {
    return nullptr;
  }
  static_cast<IUnknown*>(identity)->Release();
  return identity;
}
}

bool IsSameComObject(IUnknown* first, IUnknown* second)
{
  if (!first || !second)
  {
    return first == second;
  }
  if (first == second)
  {
    return true;
  }
  void* a = IdentityOf(first);
  void* b = IdentityOf(second);
  return a && a == b;
}
