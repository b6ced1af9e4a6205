// The window's presents on SDL's software renderer (the dummy video driver
// of the test programs): an 8-bit picture through its colours must show
// exactly the pixels that SDL's renderer shows for the same picture in
// 0x00RRGGBB (its texture stretched to the window), bars included, at the
// window sizes a player meets.
#include "Platform/Display/CDisplayWindow.h"
#include "Platform/Os/WindowMessages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int kWidth = CDisplayWindow::kWidth;
constexpr int kHeight = CDisplayWindow::kHeight;

// The one SDL window of the process: the display window opens at most one.
SDL_Window* OnlyWindow()
{
  for (Uint32 id = 1; id < 4096; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id))
      return window;
  return nullptr;
}

// The window's pixels after a present that started from a screen of junk.
template <class F> std::vector<std::uint8_t> ShownPixels(SDL_Window* window, F present)
{
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  SDL_FillRect(screen, nullptr, 0x00123456);
  present();
  screen = SDL_GetWindowSurface(window);
  const auto* pixels = static_cast<const std::uint8_t*>(screen->pixels);
  std::vector<std::uint8_t> shown;
  for (int y = 0; y < screen->h; ++y)
    shown.insert(shown.end(), pixels + y * screen->pitch, pixels + y * screen->pitch + screen->w * 4);
  return shown;
}
}

TEST(DisplayWindow, AnIndexedPresentShowsWhatTheRendererShowsAtEverySize)
{
  HWND target = CreateMessageWindow(DefWindowProc, "display");
  std::unique_ptr<CDisplayWindow> display = CDisplayWindow::Open(target, "display");
  ASSERT_NE(display, nullptr);
  SDL_Window* window = OnlyWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(display->SetWindowed(true));

  // Every colour differs from its neighbours and the rows differ, so a
  // column or row taken from the wrong place shows.
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(kWidth) * kHeight);
  for (std::size_t i = 0; i < picture.size(); ++i)
    picture[i] = static_cast<std::uint8_t>(i * 7 + i / kWidth * 13);
  std::uint32_t colours[256];
  for (std::uint32_t i = 0; i < 256; ++i)
    colours[i] = (i * 0x00010305u) & 0x00FFFFFFu;
  std::vector<std::uint32_t> truePicture(picture.size());
  for (std::size_t i = 0; i < picture.size(); ++i)
    truePicture[i] = colours[picture[i]];

  // The picture's own size, its shape larger, wider and taller screens,
  // odd sizes, a screen smaller than the picture.
  const struct
  {
    int width, height;
  } sizes[] = {{640, 480},   {1024, 768}, {1600, 1200}, {1920, 1080}, {1366, 768},
               {1280, 1024}, {641, 480},  {700, 500},   {333, 250}};
  for (const auto& size : sizes)
  {
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
    }
    const std::vector<std::uint8_t> byRenderer =
        ShownPixels(window, [&] { display->Present(truePicture.data(), kWidth); });
    const std::vector<std::uint8_t> indexed =
        ShownPixels(window, [&] { display->PresentIndexed(picture.data(), kWidth, colours); });
    ASSERT_EQ(byRenderer.size(), static_cast<std::size_t>(size.width) * size.height * 4) << size.width;
    EXPECT_TRUE(indexed == byRenderer) << size.width << "x" << size.height;
  }

  // A bottom-up picture (negative pitch) shows the same.
  SDL_SetWindowSize(window, 1024, 768);
  const std::vector<std::uint8_t> byRenderer =
      ShownPixels(window, [&] { display->Present(truePicture.data(), kWidth); });
  std::vector<std::uint8_t> upsideDown(picture.size());
  for (int y = 0; y < kHeight; ++y)
    std::memcpy(&upsideDown[static_cast<std::size_t>(kHeight - 1 - y) * kWidth],
                &picture[static_cast<std::size_t>(y) * kWidth], kWidth);
  const std::vector<std::uint8_t> bottomUp =
      ShownPixels(window,
                  [&] {
                    display->PresentIndexed(&upsideDown[static_cast<std::size_t>(kHeight - 1) * kWidth],
                                            -kWidth, colours);
                  });
  EXPECT_TRUE(bottomUp == byRenderer);
  display.reset();
  DestroyWindow(target);
}
