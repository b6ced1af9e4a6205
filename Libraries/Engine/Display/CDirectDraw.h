#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Platform/Com/IUnknown.h"
#include "Platform/Heap/CPopulatedAllocator.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <vector>

class CDisplayWindow;

// The state of the page-flipping display: the screen it draws on (the
// platform window), the primary surface that the screen shows through the
// palette, the back surface in plain memory that everything is drawn into,
// the palette and the display mode. One state exists at a time, held
// globally.
class CDirectDraw
{
public:
  // Display modes, all of 8 bits per pixel: 640 x 480, 800 x 600,
  // 1024 x 768; kNoMode for none or any other.
  static constexpr int kNoMode = 3;
  // A surface's pixels: written whole by the first draws and presents, so
  // their pages are made present at once.
  using Frame = std::vector<uint8_t, CPopulatedAllocator<uint8_t>>;

  // The global state, empty before CreateDirectDraw.
  static SmartPtr<CDirectDraw> Get();
  // Drops the global state, as at program exit.
  static void Release();
  ~CDirectDraw();
  CDirectDraw(const CDirectDraw&) = delete;
  CDirectDraw& operator=(const CDirectDraw&) = delete;

  // Switches to a mode (0..2) and rebuilds the surfaces when the mode in
  // use changed; false for another index or when the screen is not in an
  // 8-bit mode afterwards.
  bool SetDisplayMode(int mode);
  // Gives the palette 256 screen-order entries; in a window the 20 system
  // colours stay. False without a palette and a primary surface.
  bool SetPalette(const uint8_t* screenEntries);
  // Restores lost surfaces (black) and copies the back surface to the
  // primary surface, which the screen shows; false without surfaces.
  bool Present();

  int GetModeIndex() const { return m_mode; }
  bool IsWindowed() const { return m_windowed; }
  // The entries last given to the palette, screen order with their flags.
  const uint8_t* GetEntries() const { return m_entries; }
  bool HasSurfaces() const { return !m_back.empty(); }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  // The back surface's pixels (rows GetWidth() bytes apart); E_FAIL
  // without a back surface.
  HRESULT LockBack(uint8_t** pixels);
  HRESULT UnlockBack();
  // How often the primary surface was put on the screen.
  int GetShows() const { return m_shows; }
  // The primary surface's pixels, as the screen shows them; empty without.
  const Frame& GetPrimary() const { return m_primary; }

private:
  friend int CreateDirectDraw(HWND window, int mode, bool windowed);
  CDirectDraw();

  bool ReadDisplayMode(int& width) const;
  void MakePalette();
  void KeepSystemColours();
  void ShowPrimary();

  CDisplayWindow* m_screen = nullptr;
  bool m_hasPalette = false;
  int m_mode = kNoMode;
  bool m_windowed = true;
  int m_width = 0;
  int m_height = 0;
  bool m_backLocked = false;
  Frame m_primary;
  bool m_primaryShown = false; // m_primary shown in m_entries' colours
  int m_shows = 0;
  Frame m_back;
  uint8_t m_entries[1024];
};

// Makes the global state for the main window: 0 made; 1 a state exists
// already; 2 the mode is not 0..2 or cannot be set; 4 no window; 5 the
// window has no screen; 6 the screen cannot be shown windowed or full.
// A state made stays global whatever happens after it was made.
int CreateDirectDraw(HWND window, int mode, bool windowed);
