#pragma once

#include "Data/Loading/IKelObject.h"
#include "Data/Units/IUsUnitExtension.h"

class LUnitCategory;

// The read side of a unit type (and of a unit seen through its modifiers).
// Every further view is asked for by key: a caller never casts to a class.
class IUsUnit : public IKelObject
{
public:
  // The view of the same object for that key, or null. Not owned by the caller.
  virtual IUsUnitExtension* GetExtension(UsInterface key) = 0;
  virtual const LUnitCategory* GetCategory() const = 0;
};
