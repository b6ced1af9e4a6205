#pragma once

#include "Scenario/Map/MapGeometry.h"

class CFortification;
class CKelStack;
class CKelmoraMapFog;
class IKelScenarioObject;
class IMapElement;

// Where the map-view updater re-shows what changed: the strategic map's
// scene (CIsoMapViewDisplay), or a recorder in the tests.
class IMapViewDisplay
{
public:
  virtual ~IMapViewDisplay() = default;
  virtual void ShowTile(const MapPosition& cell) = 0;
  virtual void ShowFogTile(const MapPosition& cell, const CKelmoraMapFog& fog) = 0;
  virtual void ShowStack(const CKelStack& stack) = 0;
  virtual void ShowFortification(const CFortification& fortification) = 0;
  // A road, landmark, bag, site, ruin, tomb or rod.
  virtual void ShowElement(const IMapElement& element) = 0;
  // Takes a stack, city or other map element off the map and the minimap:
  // it is about to be erased.
  virtual void HideObject(const IKelScenarioObject& object) = 0;
  // The map view and every visible minimap view.
  virtual void Redraw() = 0;
};
