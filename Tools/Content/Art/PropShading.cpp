#include "Content/Art/PropShading.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"

#include <algorithm>
#include <cmath>

namespace
{
// A layer pixel at least this opaque is part of the prop's body, not its
// glow or its smoothed edge.
constexpr int kSolid = 250;
// Rim pixels are this dark or darker in every channel.
constexpr int kRimDark = 56;

bool Covered(const SRgbaPicture& layer, int x, int y)
{
  return x >= 0 && y >= 0 && x < layer.width && y < layer.height && PixelAt(layer, x, y)[3] >= 128;
}

// From -1 (the edge facing away from the light is next to the pixel) to 1
// (the edge facing it): how far the pixel lies from each edge along the
// light's diagonal, within `reach` pixels.
double Light(const SRgbaPicture& layer, int x, int y, int reach)
{
  double light = 0;
  for (int d = 1; d <= reach; ++d)
  {
    const double weight = 1.0 - (d - 1.0) / reach;
    light += Covered(layer, x - d, y - d) ? 0 : weight;
    light -= Covered(layer, x + d, y + d) ? 0 : weight;
  }
  return std::clamp(light / (0.5 * reach + 0.5), -1.0, 1.0);
}

SRgb Shaded(const uint8_t* p, double light)
{
  const double factor = 1.0 + (light > 0 ? 0.4 : 0.45) * light;
  const double lift = light > 0 ? 22 * light : 0;
  const auto channel = [&](uint8_t value)
  { return static_cast<int>(std::clamp(value * factor + lift, 0.0, 255.0)); };
  return {channel(p[0]), channel(p[1]), channel(p[2])};
}

// The face darkened where the prop hides the light: below and right of the
// prop, fading over `reach` pixels.
void CastShadow(SRgbaPicture& face, const SRgbaPicture& layer, int reach)
{
  const SRgb dark{14, 10, 8};
  for (int y = 0; y < face.height; ++y)
  {
    for (int x = 0; x < face.width; ++x)
    {
      if (Covered(layer, x, y))
      {
        continue;
      }
      double shade = 0;
      for (int d = 1; d <= reach; ++d)
      {
        shade += Covered(layer, x - d, y - d) ? 1.0 / reach : 0;
      }
      if (shade > 0)
      {
        drawkit::Cover(face, x, y, dark, 0.45 * shade);
      }
    }
  }
}
}

void LayShadedProp(SRgbaPicture& face, const SRgbaPicture& layer, double scale)
{
  const int reach = std::max(2, static_cast<int>(std::lround(2.5 * scale)));
  CastShadow(face, layer, std::max(1, static_cast<int>(std::lround(1.5 * scale))));
  // A layer larger than the face is cut to it, a smaller one covers its
  // upper left.
  for (int y = 0; y < std::min(face.height, layer.height); ++y)
  {
    for (int x = 0; x < std::min(face.width, layer.width); ++x)
    {
      const uint8_t* p = PixelAt(layer, x, y);
      if (p[3] == 0)
      {
        continue;
      }
      const uint8_t* under = PixelAt(face, x, y);
      const bool rim = std::max({p[0], p[1], p[2]}) <= kRimDark;
      if (rim)
      {
        // The rim takes the darkened colour of what lies under it.
        const SRgb softened{(p[0] + under[0] * 2 / 5) / 2 + 6, (p[1] + under[1] * 2 / 5) / 2 + 4,
                            (p[2] + under[2] * 2 / 5) / 2 + 4};
        drawkit::Cover(face, x, y, softened, p[3] / 255.0);
        continue;
      }
      const SRgb colour = p[3] >= kSolid ? Shaded(p, Light(layer, x, y, reach)) : SRgb{p[0], p[1], p[2]};
      drawkit::Cover(face, x, y, colour, p[3] / 255.0);
    }
  }
}
