#pragma once

#include "Base/CKelmoraID.h"

// The selection of one map object on the strategic screen: a stack or a
// fortification, or none.
class ISelectObject
{
public:
  virtual ~ISelectObject() = default;
  // Null drops the selection.
  virtual void SelectObject(const CKelmoraID* id) = 0;
  virtual const CKelmoraID* GetSelectedObject() = 0;
};
