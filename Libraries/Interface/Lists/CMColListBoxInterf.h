#pragma once

#include "Interface/Lists/CListBoxInterf.h"

// The abstract list box whose items fill a grid of cells, row by row.
class CMColListBoxInterf : public CListBoxInterf
{
public:
  using CListBoxInterf::CListBoxInterf;

  virtual void SelectPreviousColumn() = 0;
  virtual void SelectNextColumn() = 0;
};
