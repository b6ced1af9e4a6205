#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/IDisplay.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

class IPrimaryAddOn;

// The screen as the rest of the program sees it: one global display that
// hands out the 8-bit drawing surface, presents it with its overlays in idle
// time and owns the screen palette. Palettes are 256 entries in screen order
// (red, green, blue, flags).
class IPrimaryDisplay
{
public:
  virtual ~IPrimaryDisplay() = default;

  // A new surface of the screen's size holding a copy of the picture; the
  // caller owns it; null on failure.
  virtual IDisplay* CreateSnapshot() = 0;
  // Replaces the screen palette and shows it.
  virtual void SetPalette(const uint8_t* screenEntries) = 0;
  // Copies the screen palette into entries (1024 bytes) when not null; the
  // handle, when asked for, is the platform palette or null. Answers 0.
  virtual int GetPalette(uint8_t* screenEntries, void** handle) = 0;
  // The palette index nearest to a colour given as 0x00BBGGRR.
  virtual int GetNearestColor(uint32_t colour) = 0;
  virtual int FlipToGdi() = 0;
  virtual const IDisplay::SSize* GetSize() = 0;
  // The drawing surface; null while drawing has begun already.
  virtual IDisplay* BeginDraw() = 0;
  // Ends drawing and counts one pending present; E_FAIL when not drawing.
  virtual HRESULT EndDraw() = 0;
  // Marks an area (null: the whole screen) changed: one pending present.
  virtual void Invalidate(const RECT* rect) = 0;
  virtual bool IsDrawing(IDisplay** surface) = 0;
  // Overlays are drawn in ascending order (equal orders as added) and
  // erased in reverse; they are not owned.
  virtual HRESULT AddAddOn(IPrimaryAddOn* addOn, int order) = 0;
  // Removes the first registration; E_FAIL when there is none.
  virtual HRESULT RemoveAddOn(IPrimaryAddOn* addOn) = 0;

  // The global display, empty when none was made.
  static SmartPtr<IPrimaryDisplay> Get();
  // Holds the display as the global one (empty releases it).
  static void SetGlobal(SmartPtr<IPrimaryDisplay> display);
};

// An overlay drawn over the picture only while it is presented.
class IPrimaryAddOn
{
public:
  virtual ~IPrimaryAddOn() = default;
  // Draws over the picture, saving what it covers; reports the area touched.
  virtual void Draw(IDisplay* surface, RECT& touched) = 0;
  // Restores what Draw covered; reports the area touched.
  virtual void Erase(IDisplay* surface, RECT& touched) = 0;
};

// Registers an overlay with the global display, which must exist.
void AddPrimaryAddOn(IPrimaryAddOn* addOn, int order);
void RemovePrimaryAddOn(IPrimaryDisplay* display, IPrimaryAddOn* addOn);
