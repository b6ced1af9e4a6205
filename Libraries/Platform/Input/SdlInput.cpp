#include "Platform/Input/SdlInput.h"

#include "Platform/Display/CDisplayWindow.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/Utf8.h"
#include "Platform/Os/WindowMessages.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

namespace
{
constexpr int kPictureWidth = CDisplayWindow::kWidth;
constexpr int kPictureHeight = CDisplayWindow::kHeight;

std::atomic<std::int32_t> g_cursorX{0};
std::atomic<std::int32_t> g_cursorY{0};
// Keys down by the key events translated so far, by virtual key. SDL's own
// keyboard state misses events that were pushed into its queue (synthetic
// input), so the translated events count as well.
std::atomic<bool> g_keysDown[256];

struct KeyPair
{
  SDL_Keycode sdl;
  unsigned vk;
};

constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

WPARAM MouseKeyState(Uint32 buttons)
{
  WPARAM state = 0;
  if (buttons & SDL_BUTTON_LMASK)
    state |= MK_LBUTTON;
  if (buttons & SDL_BUTTON_RMASK)
    state |= MK_RBUTTON;
  if (buttons & SDL_BUTTON_MMASK)
    state |= MK_MBUTTON;
  const SDL_Keymod mods = SDL_GetModState();
  if (mods & KMOD_SHIFT)
    state |= MK_SHIFT;
  if (mods & KMOD_CTRL)
    state |= MK_CONTROL;
  return state;
}

LPARAM PicturePoint(int x, int y)
{
  x = std::clamp(x, 0, kPictureWidth - 1);
  y = std::clamp(y, 0, kPictureHeight - 1);
  g_cursorX = x;
  g_cursorY = y;
  return MakeLParam(static_cast<unsigned>(x), static_cast<unsigned>(y));
}

void TranslateKey(const SDL_KeyboardEvent& key, HWND target)
{
  const unsigned vk = VirtualKeyFromSdl(key.keysym.sym);
  if (vk == 0)
    return;
  const bool down = key.type == SDL_KEYDOWN;
  g_keysDown[vk & 0xFF] = down;
  const bool system = vk == VK_F10 || (key.keysym.mod & KMOD_ALT) != 0;
  const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  std::uintptr_t bits = 1 | (static_cast<std::uintptr_t>(key.keysym.scancode & 0xFF) << 16);
  if (key.repeat || !down)
    bits |= std::uintptr_t{1} << 30;
  if (!down)
    bits |= std::uintptr_t{1} << 31;
  PostMessage(target, message, vk, static_cast<LPARAM>(bits));
}

void TranslateButton(const SDL_MouseButtonEvent& button, HWND target)
{
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  UINT message = 0;
  unsigned vk = 0;
  switch (button.button)
  {
  case SDL_BUTTON_LEFT:
    message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    vk = VK_LBUTTON;
    break;
  case SDL_BUTTON_RIGHT:
    message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    vk = VK_RBUTTON;
    break;
  case SDL_BUTTON_MIDDLE:
    message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    vk = VK_MBUTTON;
    break;
  default:
    return;
  }
  // A button is held from the event that pressed it to the one that let it
  // go, as the keys are: events pushed into the queue count as the mouse's.
  g_keysDown[vk] = down;
  PostMessage(target, message, MouseKeyState(SDL_GetMouseState(nullptr, nullptr)),
              PicturePoint(button.x, button.y));
}

void TranslateWindowEvent(const SDL_WindowEvent& window, HWND target)
{
  switch (window.event)
  {
  case SDL_WINDOWEVENT_CLOSE:
    PostMessage(target, WM_CLOSE, 0, 0);
    break;
  case SDL_WINDOWEVENT_MINIMIZED:
  case SDL_WINDOWEVENT_HIDDEN:
    for (std::atomic<bool>& key : g_keysDown)
      key = false;
    PostMessage(target, WM_SIZE, SIZE_MINIMIZED, 0);
    PostMessage(target, WM_ACTIVATEAPP, 0, 0);
    break;
  case SDL_WINDOWEVENT_RESTORED:
  case SDL_WINDOWEVENT_SHOWN:
    PostMessage(target, WM_SIZE, SIZE_RESTORED, MakeLParam(kPictureWidth, kPictureHeight));
    PostMessage(target, WM_ACTIVATEAPP, 1, 0);
    InvalidateWindow(target);
    break;
  case SDL_WINDOWEVENT_EXPOSED:
    InvalidateWindow(target);
    break;
  default:
    break;
  }
}

// Posts one WM_UNICHAR per character of the UTF-8 text; malformed bytes are
// skipped.
void TranslateText(const char* utf8, HWND target)
{
  const std::string_view text(utf8);
  for (std::size_t pos = 0; pos < text.size();)
  {
    const char32_t character = DecodeUtf8(text, pos);
    if (character != kUtf8Malformed)
      PostMessage(target, WM_UNICHAR, character, 1);
  }
}
}

unsigned VirtualKeyFromSdl(int sdlKeycode)
{
  if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z)
    return 'A' + static_cast<unsigned>(sdlKeycode - SDLK_a);
  if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9)
    return '0' + static_cast<unsigned>(sdlKeycode - SDLK_0);
  if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12)
    return VK_F1 + static_cast<unsigned>(sdlKeycode - SDLK_F1);
  if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9)
    return VK_NUMPAD0 + 1 + static_cast<unsigned>(sdlKeycode - SDLK_KP_1);
  if (sdlKeycode == SDLK_KP_0)
    return VK_NUMPAD0;
  for (const KeyPair& pair : kKeys)
    if (pair.sdl == sdlKeycode)
      return pair.vk;
  return 0;
}

void TranslateSdlEvent(const SDL_Event& event, HWND target)
{
  switch (event.type)
  {
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    TranslateKey(event.key, target);
    break;
  case SDL_MOUSEMOTION:
    PostMessage(target, WM_MOUSEMOVE, MouseKeyState(event.motion.state),
                PicturePoint(event.motion.x, event.motion.y));
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    TranslateButton(event.button, target);
    break;
  case SDL_MOUSEWHEEL:
    PostMessage(target, WM_MOUSEWHEEL, MakeWParam(0, static_cast<unsigned>(event.wheel.y * 120)),
                MakeLParam(static_cast<unsigned>(g_cursorX.load()), static_cast<unsigned>(g_cursorY.load())));
    break;
  case SDL_TEXTINPUT:
    TranslateText(event.text.text, target);
    break;
  case SDL_WINDOWEVENT:
    TranslateWindowEvent(event.window, target);
    break;
  case SDL_QUIT:
    PostMessage(target, WM_CLOSE, 0, 0);
    break;
  default:
    break;
  }
}

void ShowSystemCursor(bool show)
{
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool IsSystemCursorShown()
{
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

POINT GetCursorPos()
{
  POINT point;
  point.x = g_cursorX;
  point.y = g_cursorY;
  return point;
}

short GetAsyncKeyState(unsigned virtualKey)
{
  constexpr short kDown = static_cast<short>(0x8000);
  if (virtualKey < 256 && g_keysDown[virtualKey])
    return kDown;
  if (!SDL_WasInit(SDL_INIT_VIDEO))
    return 0;
  const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
  switch (virtualKey)
  {
  case VK_LBUTTON:
    return (buttons & SDL_BUTTON_LMASK) ? kDown : 0;
  case VK_RBUTTON:
    return (buttons & SDL_BUTTON_RMASK) ? kDown : 0;
  case VK_MBUTTON:
    return (buttons & SDL_BUTTON_MMASK) ? kDown : 0;
  default:
    break;
  }
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  for (int scancode = 0; scancode < count; ++scancode)
    if (keys[scancode] &&
        VirtualKeyFromSdl(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode))) == virtualKey)
      return kDown;
  return 0;
}

int GetSystemMetrics(int index)
{
  switch (index)
  {
  case SM_CXSCREEN:
    return kPictureWidth;
  case SM_CYSCREEN:
    return kPictureHeight;
  default:
    return 0;
  }
}
