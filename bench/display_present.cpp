// bench-links: Engine
// One present of the full 640 x 480 picture with a 32 x 32 cursor overlay
// (background saved, sprite drawn with holes, background restored) through
// each primary display into the platform window (SDL's dummy video driver),
// in a window of the picture's size and stretched over the whole screen,
// beside the plain work of a present: the picture turned into 0x00RRGGBB
// through the palette with a table lookup per pixel into a buffer.
#include "BenchCompare.h"

#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDirectDraw.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Display/CPrimaryDisplayDDraw.h"
#include "Engine/Display/CPrimaryDisplayDIB.h"
#include "Engine/Display/CPrimaryDisplayLock.h"
#include "Engine/Display/CSavedBackground.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Platform/Display/CDisplayWindow.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kCursor = 32;

// A mouse cursor: a 32 x 32 arrow with holes (index 0 is a hole).
class CCursorOverlay : public IPrimaryAddOn
{
public:
  CCursorOverlay() : m_sprite(kCursor * kCursor, 0)
  {
    for (int y = 0; y < kCursor; ++y)
      for (int x = 0; x <= y; ++x)
        m_sprite[y * kCursor + x] = static_cast<uint8_t>(x == 0 || x == y ? 255 : 200);
  }
  void Draw(IDisplay* surface, RECT& touched) override
  {
    m_background.Save(surface, POINT{300, 200}, IDisplay::SSize{kCursor, kCursor});
    uint8_t* pixels = nullptr;
    if (surface->Lock(&pixels) != 0)
      return;
    BlitSurfaceTrans(pixels, surface->GetPitch(), 300, 200, m_sprite.data(), kCursor, 0, 0, kCursor, kCursor,
                     0);
    surface->Unlock();
    touched = RECT{300, 200, 300 + kCursor, 200 + kCursor};
  }
  void Erase(IDisplay* surface, RECT& touched) override
  {
    m_background.Restore(surface);
    touched = RECT{300, 200, 300 + kCursor, 200 + kCursor};
  }

private:
  std::vector<uint8_t> m_sprite;
  CSavedBackground m_background;
};

void FillPicture()
{
  CPrimaryDisplayLock lock;
  if (!lock.Begin())
    return;
  uint8_t* pixels = nullptr;
  if (lock.GetDisplay()->Lock(&pixels) != 0)
    return;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      pixels[y * lock.GetDisplay()->GetPitch() + x] = static_cast<uint8_t>(x ^ y);
  lock.GetDisplay()->Unlock();
}

double TimePresent(CCursorOverlay& cursor)
{
  auto* display = static_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  display->AddAddOn(&cursor, 5);
  FillPicture();
  const double micros = bench::BestMicros(
      [&]
      {
        display->Invalidate(nullptr);
        display->OnIdle();
      },
      50);
  display->RemoveAddOn(&cursor);
  IPrimaryDisplay::SetGlobal({});
  return micros;
}

// The plain work: every pixel through the palette into a 32-bit buffer.
double TimeBaseline()
{
  std::vector<uint8_t> picture(kWidth * kHeight);
  for (std::size_t i = 0; i < picture.size(); ++i)
    picture[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint32_t> screen(picture.size());
  uint32_t colours[256];
  for (uint32_t i = 0; i < 256; ++i)
    colours[i] = i * 0x010101u;
  return bench::BestMicros(
      [&]
      {
        for (std::size_t i = 0; i < picture.size(); ++i)
          screen[i] = colours[picture[i]];
        benchmark::DoNotOptimize(screen.data());
      },
      50);
}

void BM_PresentDib(benchmark::State& state)
{
  uint8_t palette[1024];
  GetSystemPalette(palette);
  CCursorOverlay cursor;
  CPrimaryDisplayDIB::Create(palette);
  auto* display = static_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  display->AddAddOn(&cursor, 5);
  for (auto _ : state)
  {
    display->Invalidate(nullptr);
    display->OnIdle();
  }
  display->RemoveAddOn(&cursor);
  IPrimaryDisplay::SetGlobal({});
}
BENCHMARK(BM_PresentDib);

// Both displays' presents in a window of the picture's size or over the
// whole screen, which SDL's dummy driver makes 1024 x 768: the picture is
// then stretched to it.
struct SPresents
{
  double dib = 0;
  double ddraw = 0;
};

SPresents TimeDisplays(CUIManager& shell, CCursorOverlay& cursor, const uint8_t* palette, bool windowed)
{
  SPresents presents;
  CDisplayWindow::Current()->SetWindowed(windowed);
  CPrimaryDisplayDIB::Create(palette);
  presents.dib = TimePresent(cursor);
  CreateDirectDraw(shell.GetWindow(), 0, windowed);
  CPrimaryDisplayDDraw::Create(CDirectDraw::Get());
  IPrimaryDisplay::Get()->SetPalette(palette);
  presents.ddraw = TimePresent(cursor);
  CDirectDraw::Release();
  return presents;
}
} // namespace

int main(int argc, char** argv)
{
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  OpenSharedBlitter();
  CUIManager::Create("Zorvath bench");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell || CDisplayWindow::Current() == nullptr)
    return 1;
  uint8_t palette[1024];
  GetSystemPalette(palette);
  CCursorOverlay cursor;

  const SPresents window = TimeDisplays(*shell, cursor, palette, true);
  const SPresents screen = TimeDisplays(*shell, cursor, palette, false);
  const double baseline = TimeBaseline();
  const std::string work = "present of 640x480 with a cursor overlay";
  const struct
  {
    const char* where;
    double micros;
  } lines[] = {{" in a window of its size, device-independent display", window.dib},
               {" in a window of its size, page-flipping display", window.ddraw},
               {" stretched to a 1024x768 screen, device-independent display", screen.dib},
               {" stretched to a 1024x768 screen, page-flipping display", screen.ddraw}};
  for (const auto& line : lines)
    bench::PrintRatio((work + line.where).c_str(), "palette lookup loop", line.micros, baseline);
  const int result = bench::RunBenchmarks(argc, argv);
  shell.Reset();
  CUIManager::Destroy();
  return result;
}
