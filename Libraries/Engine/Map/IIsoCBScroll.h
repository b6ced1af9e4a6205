#pragma once

#include "Engine/Map/IsoCell.h"

class CIsoEngine;

// Told about every move of the isometric view, with the cell now at the
// view's centre.
class IIsoCBScroll
{
public:
  virtual ~IIsoCBScroll() = default;
  virtual void OnScroll(const SIsoCell& centre, CIsoEngine* engine) = 0;
};
