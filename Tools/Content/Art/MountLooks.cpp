/*
 * Redraws a living mount's picture as black smoke or bare bones, working pixel by pixel on a copy
 * and keeping its size. ParseMountLook turns a word into an SMountLook, and LookedMount picks the
 * painter from its kind. Both painters take their colours from the art's own lightness, so the
 * modelling of the animal survives, and then lower alpha to open wisps or gaps. The noise is a
 * pure function of the pixel's place, so equal input gives an equal picture.
 */
#include "Content/Art/MountLooks.h"

#include "Content/Art/ArtPicture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace
{
const char* const kSmokeWord = "smoke";
const char* const kBonesWord = "bones=";

// A smooth noise of about `scale` pixels, from 0 to 1, the same on every
// run.
double Noise(int x, int y, double scale)
{
  // Hashes a lattice point to a value from 0 to 1. The arithmetic is unsigned so that it wraps
  // instead of overflowing.
  auto lattice = [](int i, int j)
  {
    unsigned h = static_cast<unsigned>(i) * 374761393u + static_cast<unsigned>(j) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
  };
  const double fx = x / scale;
  const double fy = y / scale;
  const int ix = static_cast<int>(std::floor(fx));
  const int iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix;
  const double ty = fy - iy;
  const double top = lattice(ix, iy) * (1 - tx) + lattice(ix + 1, iy) * tx;
  const double bottom = lattice(ix, iy + 1) * (1 - tx) + lattice(ix + 1, iy + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

double Lightness(const uint8_t* p)
{
  return (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) / 255.0;
}

// The drawn rows of the picture: its first and last.
void DrawnRows(const SRgbaPicture& picture, int& top, int& bottom)
{
  // With no drawn pixel these starting values stay, leaving top above bottom, so a caller must not
  // take the difference for a height unchecked.
  top = picture.height;
  bottom = -1;
  for (int y = 0; y < picture.height; ++y)
  {
    for (int x = 0; x < picture.width; ++x)
    {
      if (PixelAt(picture, x, y)[3] >= 128)
      {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        break;
      }
    }
  }
}

// Black smoke lit violet where the art is lit; from two fifths of its
// height down it frays into wisps that thin out towards the ground.
SRgbaPicture Smoke(const SRgbaPicture& mount)
{
  SRgbaPicture out = mount;
  int top = 0;
  int bottom = 0;
  DrawnRows(mount, top, bottom);
  // At least 1, so that a single drawn row or an empty picture does not divide by zero below.
  const double height = std::max(1, bottom - top);
  const double wisp = std::max(3.0, mount.width / 40.0);
  for (int y = 0; y < out.height; ++y)
  {
    for (int x = 0; x < out.width; ++x)
    {
      uint8_t* p = PixelAt(out, x, y);
      if (p[3] == 0)
      {
        continue;
      }
      const double light = Lightness(p);
      // The power darkens the middle tones more than the lights: a lightness of 0.5 glows at about
      // 0.33, which gives a red of 61. At full glow the channels reach 142, 124 and 180, within a
      // byte.
      const double glow = std::pow(light, 1.6);
      p[0] = static_cast<uint8_t>(22 + 120 * glow);
      p[1] = static_cast<uint8_t>(20 + 104 * glow);
      p[2] = static_cast<uint8_t>(30 + 150 * glow);
      const double down = (y - top) / height;
      // Zero down to two fifths of the height, then rising to 1 at the last drawn row. The clamp
      // also covers faint pixels (alpha below 128) that lie outside the rows DrawnRows found.
      const double fray = std::clamp((down - 0.4) / 0.6, 0.0, 1.0);
      const double noise = 0.6 * Noise(x, y, wisp) + 0.4 * Noise(x + 97, y + 31, wisp * 2.5);
      // The noise counts for more as the fray grows. At fray 0 everything stays; at 0.5 the share
      // runs from 0 to 0.55 with the noise; at 1 it is at most 0.1, so hardly a wisp touches the
      // ground.
      const double keep = std::clamp(1.0 - fray * 1.6 + (noise - 0.5) * 1.4 * fray, 0.0, 1.0);
      p[3] = static_cast<uint8_t>(p[3] * keep);
    }
  }
  return out;
}

// Bleached bone by the art's lightness, dark in its hollows; across the
// barrel the hide is gone between the ribs, which curve down and back.
SRgbaPicture Bones(const SRgbaPicture& mount, const SMountLook& look)
{
  SRgbaPicture out = mount;
  const double left = look.ribsX * mount.width / 100.0;
  const double top = look.ribsY * mount.height / 100.0;
  const double width = look.ribsWidth * mount.width / 100.0;
  const double height = look.ribsHeight * mount.height / 100.0;
  // Seven ribs to the barrel, but none narrower than 4 pixels with its gap: a barrel 140 pixels
  // wide has a period of 20.
  const double period = std::max(4.0, width / 7.0);
  for (int y = 0; y < out.height; ++y)
  {
    for (int x = 0; x < out.width; ++x)
    {
      uint8_t* p = PixelAt(out, x, y);
      if (p[3] == 0)
      {
        continue;
      }
      const double light = std::clamp((Lightness(p) - 0.12) * 1.8, 0.0, 1.0);
      p[0] = static_cast<uint8_t>(54 + 186 * light);
      p[1] = static_cast<uint8_t>(46 + 180 * light);
      p[2] = static_cast<uint8_t>(38 + 160 * light);
      // Needs a barrel width and height above zero, which the range check in ParseMountLook
      // ensures for parsed looks.
      const double u = (x - left) / width;
      const double v = (y - top) / height;
      if (u < 0 || u > 1 || v < 0 || v > 1)
      {
        continue;
      }
      // A rib runs down from the spine bending back; the gaps between
      // them show what lies behind.
      const double along = x - left - 0.35 * period * v * v;
      // Taking off the floor keeps the phase from 0 to 1 left of the first rib too. With a period
      // of 20, the barrel's lower left corner has along = -7 and phase 0.65, which is a gap.
      const double phase = along / period - std::floor(along / period);
      if (phase > 0.42)
      {
        p[3] = 0;
      }
      else if (phase > 0.32 || phase < 0.06)
      {
        // Both edges of a rib are darkened, so that it looks round.
        p[0] = static_cast<uint8_t>(p[0] * 0.55);
        p[1] = static_cast<uint8_t>(p[1] * 0.55);
        p[2] = static_cast<uint8_t>(p[2] * 0.55);
      }
    }
  }
  return out;
}
}

bool ParseMountLook(const std::string& word, SMountLook& look)
{
  if (word == kSmokeWord)
  {
    look.kind = SMountLook::EKind::kSmoke;
    return true;
  }
  const std::string key = kBonesWord;
  if (word.rfind(key, 0) != 0)
  {
    return false;
  }
  std::istringstream in(word.substr(key.size()));
  char c1 = 0;
  char c2 = 0;
  char c3 = 0;
  SMountLook read;
  read.kind = SMountLook::EKind::kBones;
  // The peek refuses anything after the fourth number: "bones=30:35:40:25" is read,
  // "bones=30:35:40:25x" is not.
  if (!(in >> read.ribsX >> c1 >> read.ribsY >> c2 >> read.ribsWidth >> c3 >> read.ribsHeight) || c1 != ':' ||
      c2 != ':' || c3 != ':' || in.peek() != std::char_traits<char>::eof())
  {
    return false;
  }
  for (int value : {read.ribsX, read.ribsY, read.ribsWidth, read.ribsHeight})
  {
    if (value < 1 || value > 100)
    {
      return false;
    }
  }
  // Copied only once all checks have passed, so a refused word leaves the caller's look as it was.
  look = read;
  return true;
}

SRgbaPicture LookedMount(const SRgbaPicture& mount, const SMountLook& look)
{
  switch (look.kind)
  {
  case SMountLook::EKind::kSmoke:
    return Smoke(mount);
  case SMountLook::EKind::kBones:
    return Bones(mount, look);
  case SMountLook::EKind::kLiving:
    break;
  }
  return mount;
}
