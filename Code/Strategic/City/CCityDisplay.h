#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

class C2DEngine;
class CapitalLayerData;
class CInterface;
class CUIManager;
class I2DEngineRedraw;
class ICityPictures;

// The picture of one race's capital: every shown building's layers placed on
// a 2D engine at depth layer number + 1, the background layers (number 0)
// moved by the base group's origin, animations that run while the display
// is not paused, and the hit rectangles of the shown layers. A layer number
// keeps the first image shown for it.
class CCityDisplay
{
public:
  // race: the race constant's identifier. The pictures stay the caller's.
  // Created paused.
  CCityDisplay(SmartPtr<CapitalLayerData> data, std::int32_t race, ICityPictures* pictures,
               SmartPtr<CUIManager> shell, SmartPtr<I2DEngineRedraw> redraw);
  virtual ~CCityDisplay();
  CCityDisplay(const CCityDisplay&) = delete;
  CCityDisplay& operator=(const CCityDisplay&) = delete;

  // The building's group (the base group for none); false when the race has
  // none.
  bool ShowBuilding(const std::optional<CKelmoraID>& building);
  // No layer answers hit tests any more; the images stay drawn.
  void HideAll();
  // The first shown layer of the race whose hit rectangle holds the point;
  // the building is written when its group has one.
  bool FindBuildingAt(std::int32_t race, const POINT& point, std::optional<CKelmoraID>* building) const;
  // Pauses nest: the animation runs only at count 0.
  void SetPaused(bool pause);
  bool IsPaused() const { return m_pauses != 0; }

  const POINT& GetOrigin() const { return m_origin; }
  // The size of the base layer's picture once it is shown; empty before.
  const SIZE& GetPictureSize() const { return m_pictureSize; }
  std::int32_t GetRace() const { return m_race; }
  C2DEngine* GetEngine() const { return m_engine.get(); }
  // The control that shows the picture in the rectangle of the screen.
  CInterface* CreateView(CInterface* parent, const RECT& rect);

private:
  SmartPtr<CapitalLayerData> m_data;
  std::int32_t m_race;
  SIZE m_pictureSize{0, 0};
  ICityPictures* m_pictures;
  SmartPtr<I2DEngineRedraw> m_redraw;
  std::unique_ptr<C2DEngine> m_engine;
  POINT m_origin{0, 0};
  std::set<std::int32_t> m_layersShown;
  int m_pauses = 1;
};
