#pragma once

#include "Platform/Display/CPictureStretch.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

// The one window on the screen: an SDL window covering the screen (or a
// framed window, when asked) that shows the game's 640x480 picture scaled
// without smoothing. It belongs to the main
// thread, which is the thread that opens it; its input arrives as messages
// posted to the target window of our message layer while that thread looks for
// messages.
class CDisplayWindow
{
public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  // Opens the window (title in UTF-8) for the target; null when SDL
  // cannot give a window. At most one is open at a time.
  static std::unique_ptr<CDisplayWindow> Open(HWND target, const char* title);
  // The open window, or null.
  static CDisplayWindow* Current();
  ~CDisplayWindow();
  CDisplayWindow(const CDisplayWindow&) = delete;
  CDisplayWindow& operator=(const CDisplayWindow&) = delete;

  HWND Target() const { return m_target; }
  bool IsMinimized() const;
  // Shown and not minimised: a display without a window manager never gives
  // focus, so focus does not count.
  bool IsActive() const;
  // Shows a picture of 640x480 pixels in 0x00RRGGBB, rows pitch pixels apart.
  void Present(const std::uint32_t* pixels, int pitch);
  // Shows an 8-bit picture of 640x480 pixels through 256 colours given as
  // 0x00RRGGBB; rows start pitch bytes apart (negative for bottom-up).
  void PresentIndexed(const std::uint8_t* firstRow, std::ptrdiff_t pitch, const std::uint32_t* colours);
  void PresentBlack();
  // A framed window of the picture's size in the middle of the desktop, or
  // the whole screen, with or without a window manager.
  bool SetWindowed(bool windowed);
  // Where the window lies on the screen, as the window system tells.
  RECT GetScreenRect() const;
  // The renderer lost its picture store (the device was reset); Restore
  // makes it again, black.
  bool IsLost() const { return m_lost; }
  bool Restore();

private:
  CDisplayWindow(HWND target, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture);
  // Moves the window system's waiting events into the thread's queue.
  void Pump();
  // Sleeps until the window system has an event (or another thread wakes the
  // queue) or the milliseconds pass (INFINITE: no bound), then moves it.
  void SleepForEvent(std::uint32_t most);
  void Take(const SDL_Event& event);
  // Puts the texture on the screen, scaled to fit, and shows it.
  void ShowTexture();
  // With a renderer on the processor: the picture through its colours
  // straight into the window's own pixels, scaled, and shown; false when
  // the window's pixels are of another kind.
  bool PresentOnWindowPixels(const std::uint8_t* firstRow, std::ptrdiff_t pitch,
                             const std::uint32_t* colours);

  HWND m_target;
  SDL_Window* m_window;
  SDL_Renderer* m_renderer;
  SDL_Texture* m_texture;
  bool m_lost = false;
  // The renderer draws on the processor into the window's pixels.
  bool m_software = false;
  CPictureStretch m_stretch{kWidth, kHeight};
};

// The main window's state as the shell asks for it.
HWND GetForegroundWindow();
bool IsIconic(HWND hwnd);
