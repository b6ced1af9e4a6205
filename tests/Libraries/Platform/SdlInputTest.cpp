/*
 * Checks how SDL events become window messages and button states. Events are built by hand and
 * passed to TranslateSdlEvent with a window; the messages it posts are then taken from the queue
 * and compared in order. PeekMessage is given no window here, so the tests that post also empty
 * the queue, to keep their messages apart.
 */
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/WindowMessages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Passing true takes each message off the queue; without removal the loop would meet the same
// message again and not end.
std::vector<MSG> Drain()
{
  std::vector<MSG> out;
  MSG msg;
  while (PeekMessage(&msg, true))
    out.push_back(msg);
  return out;
}

// The empty braces zero the event, so fields that a test does not set have a known value.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE)
{
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}
}

TEST(SdlInput, KeysBecomeVirtualKeys)
{
  // Letters and digits map to their upper-case character codes, and the right Shift key to the
  // general Shift code. The result 0 marks a key that is not mapped.
  const struct
  {
    SDL_Keycode sdl;
    unsigned vk;
  } cases[] = {{SDLK_a, 'A'},
               {SDLK_z, 'Z'},
               {SDLK_0, '0'},
               {SDLK_F1, VK_F1},
               {SDLK_F10, 121},
               {SDLK_ESCAPE, VK_ESCAPE},
               {SDLK_RETURN, VK_RETURN},
               {SDLK_KP_0, VK_NUMPAD0},
               {SDLK_KP_9, VK_NUMPAD0 + 9},
               {SDLK_LEFT, VK_LEFT},
               {SDLK_RSHIFT, VK_SHIFT},
               {SDLK_APPLICATION, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(VirtualKeyFromSdl(c.sdl), c.vk) << c.sdl;
}

TEST(SdlInput, EventsArePostedAsWindowMessages)
{
  HWND window = CreateMessageWindow(DefWindowProc, "input");
  // A message already waiting would shift the indices used in the checks below.
  Drain();
  // F10 becomes a system key without Alt, as on Windows, while x needs Alt held for that.
  TranslateSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_F10), window);
  TranslateSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_b), window);
  TranslateSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_x, KMOD_LALT), window);
  TranslateSdlEvent(KeyEvent(SDL_KEYUP, SDLK_b), window);

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_RIGHT;
  click.button.x = 700; // outside the picture: held to its edge
  click.button.y = 12;
  TranslateSdlEvent(click, window);

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The bytes encode three characters of one, two and three bytes: a, U+00E9 and U+20AC. One text
  // event must therefore give three messages, one for each character.
  std::strcpy(text.text.text, "a\xC3\xA9\xE2\x82\xAC");
  TranslateSdlEvent(text, window);

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  TranslateSdlEvent(close, window);

  const std::vector<MSG> seen = Drain();
  const struct
  {
    UINT message;
    WPARAM wParam;
  } expected[] = {{WM_SYSKEYDOWN, 121}, {WM_KEYDOWN, 'B'},    {WM_SYSKEYDOWN, 'X'},
                  {WM_KEYUP, 'B'},      {WM_RBUTTONDOWN, 0},  {WM_UNICHAR, 'a'},
                  {WM_UNICHAR, 0xE9},   {WM_UNICHAR, 0x20AC}, {WM_CLOSE, 0}};
  ASSERT_EQ(seen.size(), std::size(expected));
  for (std::size_t i = 0; i < seen.size(); ++i)
  {
    EXPECT_EQ(seen[i].message, expected[i].message) << i;
    // The wParam of the click is not compared, so the 0 in its row has no meaning; its position is
    // checked after the loop.
    if (expected[i].message != WM_RBUTTONDOWN)
    {
      EXPECT_EQ(seen[i].wParam, expected[i].wParam) << i;
    }
  }
  // Message 4 is the click: x is held from 700 to 639, y stays 12, and the cursor position must
  // agree.
  EXPECT_EQ(seen[4].lParam, MakeLParam(639, 12));
  EXPECT_EQ(GetCursorPos().x, 639);
  EXPECT_EQ(LoWord(static_cast<std::uintptr_t>(seen[1].lParam)), 1u);      // repeat count
  EXPECT_NE(static_cast<std::uintptr_t>(seen[3].lParam) & (1u << 31), 0u); // key going up
  DestroyWindow(window);
}

// A button is held from its press to its release, whether the events came
// from the mouse or were pushed into the queue.
TEST(SdlInput, AButtonIsHeldFromItsPressToItsRelease)
{
  HWND window = CreateMessageWindow(DefWindowProc, "buttons");
  const struct
  {
    Uint8 button;
    unsigned vk;
  } cases[] = {
      {SDL_BUTTON_LEFT, VK_LBUTTON}, {SDL_BUTTON_RIGHT, VK_RBUTTON}, {SDL_BUTTON_MIDDLE, VK_MBUTTON}};
  for (const auto& c : cases)
  {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = c.button;
    TranslateSdlEvent(event, window);
    // Bit 0x8000 tells whether the button is down now; the mask keeps the other bits out of the
    // check.
    EXPECT_NE(GetAsyncKeyState(c.vk) & 0x8000, 0) << c.vk;
    event.type = SDL_MOUSEBUTTONUP;
    TranslateSdlEvent(event, window);
    EXPECT_EQ(GetAsyncKeyState(c.vk) & 0x8000, 0) << c.vk;
  }
  // The button messages were not compared, and are removed so that a later test does not find
  // them.
  Drain();
  DestroyWindow(window);
}
