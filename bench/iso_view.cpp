// bench-links: Engine
// Composing a full 640 x 480 view of a dense 96 x 96 isometric map: every
// cell tiled, forests on half the cells, fog on half, 300 figures. Three
// cases: the draw list unchanged, after one scroll step, and after adding
// and removing one image. Beside each, the floor of the work: the same
// blits (recorded from the engine's own pass) drawn straight from a flat
// list.
#include "BenchCompare.h"

#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr int kSide = 96;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct SBlit
{
  C2DImage* image;
  int x, y;
  bool clipped;
};
std::vector<SBlit>* g_recording = nullptr;

// An image of opaque runs, one a row (a diamond or a box), drawn with
// memcpy as the span blitters draw runs.
class CRunImage : public C2DImage
{
public:
  CRunImage(int width, int height, bool diamond, uint8_t colour) : m_width(width), m_height(height)
  {
    m_pixels.assign(static_cast<std::size_t>(width) * height, colour);
    for (int y = 0; y < height; ++y)
    {
      const int half = diamond ? (y < height / 2 ? y + 1 : height - y) * width / height : width / 2;
      m_runs.push_back({width / 2 - half, 2 * half});
    }
  }
  int GetHeight() override { return m_height; }
  int GetWidth() override { return m_width; }
  void Draw(C2DTarget* target, int x, int y) override
  {
    if (g_recording)
      g_recording->push_back({this, x, y, false});
    for (int row = 0; row < m_height; ++row)
      std::memcpy(target->pixels + target->rowOffsets[y + row] + x + m_runs[row].first,
                  &m_pixels[row * m_width + m_runs[row].first], m_runs[row].second);
  }
  void DrawClipped(C2DTarget* target, int x, int y) override
  {
    if (g_recording)
      g_recording->push_back({this, x, y, true});
    const RECT& c = *target->clip;
    for (int row = std::max(0, c.top - y); row < m_height && y + row < c.bottom; ++row)
    {
      const int from = std::max(x + m_runs[row].first, static_cast<int>(c.left));
      const int to = std::min(x + m_runs[row].first + m_runs[row].second, static_cast<int>(c.right));
      if (from < to)
        std::memcpy(target->pixels + target->rowOffsets[y + row] + from, &m_pixels[row * m_width + from - x],
                    static_cast<std::size_t>(to - from));
    }
  }
  void Animate() override {}

private:
  int m_width, m_height;
  std::vector<uint8_t> m_pixels;
  std::vector<std::pair<int, int>> m_runs;
};

// A copy that the engine may own and delete, over a shared image.
class CShared : public C2DImage
{
public:
  explicit CShared(C2DImage* image) : m_image(image) {}
  int GetHeight() override { return m_image->GetHeight(); }
  int GetWidth() override { return m_image->GetWidth(); }
  void Draw(C2DTarget* t, int x, int y) override { m_image->Draw(t, x, y); }
  void DrawClipped(C2DTarget* t, int x, int y) override { m_image->DrawClipped(t, x, y); }
  void Animate() override {}

private:
  C2DImage* m_image;
};

struct SScene
{
  CRunImage tile{56, 28, true, 20};
  CRunImage forest{56, 56, true, 30};
  CRunImage fog{56, 28, true, 40};
  CRunImage figure{48, 64, false, 50};
  std::vector<uint8_t> surface = std::vector<uint8_t>(kWidth * kHeight);
  std::vector<int32_t> rows = std::vector<int32_t>(kHeight);

  SScene()
  {
    CIsoEngine::Create(kSide, SmartPtr<C2DImage>(new CRunImage(56, 28, true, 5)));
    SmartPtr<CIsoEngine> iso = CIsoEngine::Get();
    int figures = 0;
    for (int x = 0; x < kSide; ++x)
      for (int y = 0; y < kSide; ++y)
      {
        iso->SetTile(SIsoCell{x, y}, new CShared(&tile));
        if ((x + y) % 2 == 0)
          iso->AddImage(SIsoCell{x, y}, 4, new CShared(&forest), 0, -14);
        if (x % 2 == 0)
          iso->AddImage(SIsoCell{x, y}, 20, new CShared(&fog), 0, 0);
        if (figures < 300 && (x * 7 + y * 3) % 29 == 0 && x > 30 && x < 70 && y > 30 && y < 70)
        {
          iso->AddImage(SIsoCell{x, y}, 10, new CShared(&figure), 0, -20);
          ++figures;
        }
      }
    iso->SetViewRect(RECT{0, 0, kWidth, kHeight});
    iso->CenterOn(SIsoCell{48, 48}, 0, 0);
    for (int i = 0; i < kHeight; ++i)
      rows[i] = i * kWidth;
  }
  ~SScene() { CIsoEngine::Destroy(); }

  void Compose()
  {
    CIsoEngine::Get()->Get2DEngine()->Draw(surface.data(), SIZE{kWidth, kHeight},
                                           RECT{0, 0, kWidth, kHeight});
  }

  // The blits of one composition, drawn from a flat list.
  double Floor()
  {
    std::vector<SBlit> blits;
    g_recording = &blits;
    Compose();
    g_recording = nullptr;
    const RECT clip{0, 0, kWidth, kHeight};
    C2DTarget target{surface.data(), kWidth, rows.data(), &clip};
    return bench::BestMicros(
        [&]
        {
          for (const SBlit& b : blits)
            b.clipped ? b.image->DrawClipped(&target, b.x, b.y) : b.image->Draw(&target, b.x, b.y);
        },
        30);
  }
};
} // namespace

int main(int argc, char** argv)
{
  SScene scene;
  SmartPtr<CIsoEngine> iso = CIsoEngine::Get();
  scene.Compose();
  const double unchanged = bench::BestMicros([&] { scene.Compose(); }, 30);
  const double floor = scene.Floor();
  bool right = true;
  const double scrolled = bench::BestMicros(
      [&]
      {
        iso->Scroll(right ? 2 : 6);
        right = !right;
        scene.Compose();
      },
      30);
  const double changed = bench::BestMicros(
      [&]
      {
        iso->AddImage(SIsoCell{48, 48}, 12, new CShared(&scene.figure), 0, 0);
        iso->RemoveImage(SIsoCell{48, 48}, 12);
        scene.Compose();
      },
      30);
  bench::PrintRatio("640x480 view of a dense 96x96 map, draw list unchanged", "flat list of the same blits",
                    unchanged, floor);
  bench::PrintRatio("the same after one scroll step", "flat list of the same blits", scrolled, floor);
  bench::PrintRatio("the same after adding and removing one image", "flat list of the same blits", changed,
                    floor);
  iso.Reset();
  return bench::RunBenchmarks(argc, argv);
}
