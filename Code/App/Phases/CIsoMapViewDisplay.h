/*
 * Declares the display that MapViewUpdater drives when the strategic map is on screen, keeping
 * just the object map and the player to show it for.
 */
#pragma once

#include "App/Phases/IMapViewDisplay.h"
#include "Base/CKelmoraID.h"

class IKelmoraObjectMap;

// The map-view updater's changes shown on the strategic map's scene, for
// the local player.
class CIsoMapViewDisplay : public IMapViewDisplay
{
public:
  // The object map is kept as a pointer and must outlive this display; the player's identifier is
  // copied.
  CIsoMapViewDisplay(const IKelmoraObjectMap* objectMap, const CKelmoraID& player);
  void ShowTile(const MapPosition& cell) override;
  void ShowFogTile(const MapPosition& cell, const CKelmoraMapFog& fog) override;
  void ShowStack(const CKelStack& stack) override;
  void ShowFortification(const CFortification& fortification) override;
  void ShowElement(const IMapElement& element) override;
  void HideObject(const IKelScenarioObject& object) override;
  void Redraw() override;

private:
  const IKelmoraObjectMap* m_objectMap;
  CKelmoraID m_player;
};
