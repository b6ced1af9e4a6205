#include "Platform/Display/CDisplayWindow.h"

#include "Platform/Display/SdlPopulatedMemory.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Os/CThreadQueue.h"
#include "Platform/Os/PlatformLog.h"

#include <SDL.h>
#include <dirent.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>

namespace
{
CDisplayWindow* g_current = nullptr;
// The event that wakes the main thread from its wait for the window's
// events; it carries nothing and is dropped when taken.
std::atomic<Uint32> g_wakeEventType{0};

void PushWakeEvent()
{
  SDL_Event event{};
  event.type = g_wakeEventType.load(std::memory_order_relaxed);
  if (event.type != 0)
    SDL_PushEvent(&event);
}

// Whether the renderer draws through OpenGL on the processor (Mesa's
// llvmpipe and its kin, as on a machine without a graphics card or a virtual
// X server): every present then uploads a texture and runs a stretch shader
// on a pool of threads, several times what SDL's software renderer spends.
bool IsGlOnProcessor(SDL_Renderer* renderer)
{
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
      std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr)
    return false;
  const std::string text(reinterpret_cast<const char*>(name));
  for (const char* rasterizer : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (text.find(rasterizer) != std::string::npos)
      return true;
  return false;
}

// Whether the machine has a graphics device that OpenGL could draw with: a
// render node of the kernel's direct rendering. Without one every OpenGL
// driver draws on the processor, and creating one only to drop it costs the
// start a third of a second and leaves the driver's blocks behind.
bool HasRenderDevice()
{
  DIR* folder = opendir("/dev/dri");
  if (folder == nullptr)
    return false;
  bool found = false;
  while (const dirent* entry = readdir(folder))
    if (std::strncmp(entry->d_name, "renderD", 7) == 0)
    {
      found = true;
      break;
    }
  closedir(folder);
  return found;
}

// The window's renderer: SDL's choice, unless that would be OpenGL on the
// processor and nobody asked for a driver by name; then SDL's software
// renderer, which writes into the window's own pixels. A machine without a
// graphics device goes to the software renderer at once; one with a device
// asks the driver what it draws with.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window)
{
  const bool chosenByName = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  SDL_Renderer* renderer = nullptr;
  if (chosenByName || HasRenderDevice())
    renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer != nullptr && !chosenByName && IsGlOnProcessor(renderer))
  {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (renderer == nullptr)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

// The video drivers whose wait for events sleeps on the window system's
// connection; SDL's other drivers would wait by polling every millisecond,
// so for them the queue keeps looking every few milliseconds itself.
bool DriverSleepsInWait()
{
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

// The first screen's place and size; the picture's size when SDL cannot
// tell.
SDL_Rect ScreenBounds()
{
  SDL_Rect bounds{0, 0, CDisplayWindow::kWidth, CDisplayWindow::kHeight};
  if (SDL_GetDisplayBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0)
    bounds = SDL_Rect{0, 0, CDisplayWindow::kWidth, CDisplayWindow::kHeight};
  return bounds;
}
}

std::unique_ptr<CDisplayWindow> CDisplayWindow::Open(HWND target, const char* title)
{
  if (g_current || !target)
    return nullptr;
  UsePopulatedMemoryForSdl();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The window's own pixels are the window system's (shared memory under
  // X), never a texture of a hidden OpenGL renderer: the software renderer
  // writes into them, and OpenGL on the processor costs more than it saves.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
  {
    PlatformLog("Display: no video: %s", SDL_GetError());
    return nullptr;
  }
  // The window is made the screen's size and place before it asks for the
  // full screen: a display without a window manager grants no such request
  // and would keep the window at its first size.
  const SDL_Rect screen = ScreenBounds();
  SDL_Window* window = SDL_CreateWindow(title ? title : "", screen.x, screen.y, screen.w, screen.h,
                                        SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  if (window != nullptr)
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Renderer* renderer = window ? CreateWindowRenderer(window) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                      SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                                  : nullptr;
  if (!texture)
  {
    PlatformLog("Display: no window: %s", SDL_GetError());
    if (renderer)
      SDL_DestroyRenderer(renderer);
    if (window)
      SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  std::unique_ptr<CDisplayWindow> display(new CDisplayWindow(target, window, renderer, texture));
  SDL_RendererInfo info{};
  display->m_software =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  g_current = display.get();
  CThreadQueue* queue = CThreadQueue::ForCurrentThread().get();
  if (DriverSleepsInWait())
  {
    if (g_wakeEventType.load() == 0)
    {
      const Uint32 type = SDL_RegisterEvents(1);
      g_wakeEventType.store(type != static_cast<Uint32>(-1) ? type : static_cast<Uint32>(SDL_USEREVENT));
    }
    queue->SetPump([display = display.get()] { display->Pump(); },
                   [display = display.get()](std::uint32_t most) { display->SleepForEvent(most); },
                   PushWakeEvent);
  }
  else
    queue->SetPump([display = display.get()] { display->Pump(); });
  return display;
}

CDisplayWindow* CDisplayWindow::Current()
{
  return g_current;
}

CDisplayWindow::CDisplayWindow(HWND target, SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
    : m_target(target), m_window(window), m_renderer(renderer), m_texture(texture)
{
}

CDisplayWindow::~CDisplayWindow()
{
  CThreadQueue::ForCurrentThread()->SetPump(nullptr);
  g_current = nullptr;
  SDL_DestroyTexture(m_texture);
  SDL_DestroyRenderer(m_renderer);
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void CDisplayWindow::Pump()
{
  SDL_Event event;
  while (SDL_PollEvent(&event))
    Take(event);
}

void CDisplayWindow::SleepForEvent(std::uint32_t most)
{
  const int timeout = most == INFINITE ? -1 : static_cast<int>(std::min<std::uint32_t>(most, INT32_MAX));
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout) == 1)
    Take(event);
}

void CDisplayWindow::Take(const SDL_Event& event)
{
  if (event.type == SDL_RENDER_DEVICE_RESET)
    m_lost = true;
  if (event.type != g_wakeEventType.load(std::memory_order_relaxed))
    TranslateSdlEvent(event, m_target);
}

bool CDisplayWindow::IsMinimized() const
{
  return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool CDisplayWindow::IsActive() const
{
  const Uint32 flags = SDL_GetWindowFlags(m_window);
  return (flags & SDL_WINDOW_SHOWN) && !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void CDisplayWindow::Present(const std::uint32_t* pixels, int pitch)
{
  SDL_UpdateTexture(m_texture, nullptr, pixels, pitch * static_cast<int>(sizeof(std::uint32_t)));
  ShowTexture();
}

void CDisplayWindow::PresentIndexed(const std::uint8_t* firstRow, std::ptrdiff_t pitch,
                                    const std::uint32_t* colours)
{
  if (m_software && PresentOnWindowPixels(firstRow, pitch, colours))
    return;
  void* texels = nullptr;
  int texturePitch = 0;
  if (m_lost || SDL_LockTexture(m_texture, nullptr, &texels, &texturePitch) != 0)
    return;
  auto* row = static_cast<std::uint8_t*>(texels);
  for (int y = 0; y < kHeight; ++y, row += texturePitch, firstRow += pitch)
  {
    auto* to = reinterpret_cast<std::uint32_t*>(row);
    for (int x = 0; x < kWidth; ++x)
      to[x] = colours[firstRow[x]];
  }
  SDL_UnlockTexture(m_texture);
  ShowTexture();
}

bool CDisplayWindow::PresentOnWindowPixels(const std::uint8_t* firstRow, std::ptrdiff_t pitch,
                                           const std::uint32_t* colours)
{
  // The software renderer draws into the window's surface and shows it;
  // without the texture between, the picture is written once, not copied
  // and stretched again.
  SDL_Surface* screen = SDL_GetWindowSurface(m_window);
  if (screen == nullptr || (screen->format->format != SDL_PIXELFORMAT_RGB888 &&
                            screen->format->format != SDL_PIXELFORMAT_ARGB8888))
    return false;
  const CPictureStretch::SPlace place = m_stretch.PlaceOn(screen->w, screen->h);
  const SDL_Rect bars[] = {{0, 0, screen->w, place.y},
                           {0, place.y + place.height, screen->w, screen->h - place.y - place.height},
                           {0, place.y, place.x, place.height},
                           {place.x + place.width, place.y, screen->w - place.x - place.width, place.height}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0)
      SDL_FillRect(screen, &bar, SDL_MapRGB(screen->format, 0, 0, 0));
  if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0)
    return false;
  m_stretch.Draw(firstRow, pitch, colours, static_cast<std::uint8_t*>(screen->pixels), screen->pitch, place,
                 screen->format->Amask);
  if (SDL_MUSTLOCK(screen))
    SDL_UnlockSurface(screen);
  SDL_RenderPresent(m_renderer);
  return true;
}

void CDisplayWindow::ShowTexture()
{
  // A screen of the picture's shape is covered whole by the picture; only
  // another shape leaves bars beside it, to be painted black.
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0 || width * kHeight != height * kWidth)
  {
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
  }
  SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
  SDL_RenderPresent(m_renderer);
}

bool CDisplayWindow::SetWindowed(bool windowed)
{
  if (windowed)
  {
    // A framed window of the picture's size in the middle of the screen.
    if (SDL_SetWindowFullscreen(m_window, 0) != 0)
      return false;
    SDL_SetWindowBordered(m_window, SDL_TRUE);
    SDL_SetWindowSize(m_window, kWidth, kHeight);
    SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
  }
  // Covering the screen without a window manager's help first, then asking
  // one, if any, for the full screen.
  const SDL_Rect screen = ScreenBounds();
  SDL_SetWindowBordered(m_window, SDL_FALSE);
  SDL_SetWindowPosition(m_window, screen.x, screen.y);
  SDL_SetWindowSize(m_window, screen.w, screen.h);
  return SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

RECT CDisplayWindow::GetScreenRect() const
{
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowPosition(m_window, &x, &y);
  SDL_GetWindowSize(m_window, &width, &height);
  return RECT{x, y, x + width, y + height};
}

bool CDisplayWindow::Restore()
{
  if (!m_lost)
    return true;
  SDL_Texture* texture =
      SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  if (!texture)
    return false;
  SDL_DestroyTexture(m_texture);
  m_texture = texture;
  m_lost = false;
  PresentBlack();
  return true;
}

void CDisplayWindow::PresentBlack()
{
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  SDL_RenderPresent(m_renderer);
}

HWND GetForegroundWindow()
{
  CDisplayWindow* display = CDisplayWindow::Current();
  return display && display->IsActive() ? display->Target() : nullptr;
}

bool IsIconic(HWND hwnd)
{
  CDisplayWindow* display = CDisplayWindow::Current();
  return display && display->Target() == hwnd && display->IsMinimized();
}
