#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CDisplayDDrawInternal.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Palette/CPalette.h"

#include <cstdint>

class CDirectDraw;

// The primary display over the page-flipping display state: drawing goes
// into the back surface, and the idle step copies it to the primary surface
// with the overlays drawn over it for the time of the copy.
class CPrimaryDisplayDDraw : public CPrimaryDisplayBase
{
public:
  // Null when a global display exists already, or when the state has no
  // surfaces to draw on; otherwise the display is made and held globally.
  // The default palette of new surfaces stays as it is.
  static IPrimaryDisplay* Create(SmartPtr<CDirectDraw> state);
  ~CPrimaryDisplayDDraw() override;

  // A copy of the picture; null when another drawer holds the surface.
  IDisplay* CreateSnapshot() override;
  // The state's palette takes the entries (in a window the system colours
  // stay); the nearest-colour palette takes them as given.
  void SetPalette(const uint8_t* screenEntries) override;
  // The state's entries; the handle is the nearest-colour palette (a
  // CPalette), null before the first SetPalette.
  int GetPalette(uint8_t* screenEntries, void** handle) override;
  // The nearest of all 256 entries last set (least squared distance, the
  // lowest index on ties); before any was set, of the state's entries.
  int GetNearestColor(uint32_t colour) override;
  int FlipToGdi() override { return 0; }
  const IDisplay::SSize* GetSize() override { return m_surface.GetSize(); }

private:
  explicit CPrimaryDisplayDDraw(SmartPtr<CDirectDraw> state);
  IDisplay* DrawingSurface() override { return &m_surface; }
  void ShowPicture() override;

  SmartPtr<CDirectDraw> m_state;
  CPalette m_platformPalette;
  bool m_hasPlatformPalette = false;
  CDisplayDDrawInternal m_surface;
};
