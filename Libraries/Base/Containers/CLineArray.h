#pragma once

#include "Platform/Os/WinTypes.h"

// An array of grid points that a grid line fills.
class CLineArray
{
public:
  virtual ~CLineArray() = default;
  virtual POINT* At(int index) = 0;
  virtual const POINT* At(int index) const = 0;
  virtual int Size() const = 0;
  virtual void Resize(int count) = 0;
  // The largest count the array can hold.
  virtual int MaxSize() const = 0;
};
