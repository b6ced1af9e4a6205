#pragma once

#include "Data/Loading/IKelObject.h"
#include "Scenario/Map/MapGeometry.h"

// An object placed on the map: it covers the rectangle from its position
// (the footprint's first cell) to position + size.
class IMapElement : public IKelObject
{
public:
  ~IMapElement() override = default;

  const CKelmoraID* GetId() const override = 0;
  virtual const MapPosition* GetPosition() const = 0;
  // Fixed per kind of element.
  virtual const MapSize* GetSize() const = 0;
};
