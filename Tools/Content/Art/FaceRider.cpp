#include "Content/Art/FaceRider.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/FaceMarks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace
{
// The share of the rider's height that shows above the saddle: head,
// shoulders, arms and the body down to the waist.
constexpr double kAboveSaddle = 0.5;
}

bool ParseSaddle(const std::string& text, SSaddle& saddle)
{
  std::istringstream in(text);
  SSaddle read;
  char colon1 = 0;
  char colon2 = 0;
  if (!(in >> read.x >> colon1 >> read.y >> colon2 >> read.height) || colon1 != ':' || colon2 != ':' ||
      in.peek() != std::char_traits<char>::eof())
  {
    return false;
  }
  for (const int value : {read.x, read.y, read.height})
  {
    if (value < 1 || value > 100)
    {
      return false;
    }
  }
  saddle = read;
  return true;
}

namespace facerider
{
// The share of the rider's visible body, from the seat up, over which he
// fades into the mount's back (or into the air beside it).
constexpr double kFeather = 0.22;
// How far past the seat, in the mount's widths, the mount's neck and head
// begin to stand in front of the rider.
constexpr double kNeckBegins = 0.1;
constexpr double kNeckSoftness = 0.05;

// 1 where the mount's head lies right of the seat, -1 left: the side where
// the upper half of the mount's drawn pixels lies.
int HeadSide(const SRgbaPicture& mount, int seatX)
{
  long long sum = 0;
  long long count = 0;
  for (int y = 0; y < mount.height / 2; ++y)
    for (int x = 0; x < mount.width; ++x)
      if (PixelAt(mount, x, y)[3] >= 128)
      {
        sum += x;
        ++count;
      }
  return count == 0 || sum >= count * seatX ? 1 : -1;
}

// The colour and opacity laid over `under` by `over` at the weight.
void LayOver(uint8_t* under, const uint8_t* over, double weight)
{
  const double a = weight * over[3] / 255.0;
  const double keep = (1 - a) * under[3] / 255.0;
  const double alpha = a + keep;
  if (alpha <= 0.001)
    return;
  for (int c = 0; c < 3; ++c)
    under[c] = static_cast<uint8_t>(std::clamp((a * over[c] + keep * under[c]) / alpha, 0.0, 255.0));
  under[3] = static_cast<uint8_t>(std::lround(alpha * 255));
}
}

SRgbaPicture WithRider(const SRgbaPicture& mount, const SRgbaPicture& rider, const SSaddle& saddle)
{
  const SRgbaPicture trimmed = TrimPicture(rider);
  if (trimmed.width <= 0 || mount.width <= 0)
  {
    return mount;
  }
  // A rider wider than twice the mount is no rider: he is shrunk to that.
  const double scale =
      std::min(saddle.height / 100.0 * mount.height / trimmed.height, 2.0 * mount.width / trimmed.width);
  const SRgbaPicture scaled = ScalePicture(trimmed, std::max(1, static_cast<int>(trimmed.width * scale)),
                                           std::max(1, static_cast<int>(trimmed.height * scale)));
  const SRgbaPicture body =
      CropPicture(scaled, 0, 0, scaled.width, std::max(1, static_cast<int>(scaled.height * kAboveSaddle)));
  const int seatX = mount.width * saddle.x / 100;
  const int seatY = mount.height * saddle.y / 100;
  const int left = seatX - FindFaceHead(body, 0, 0).x;
  const int top = seatY - body.height;
  // The picture grows where the rider reaches past the mount's: upwards,
  // and to either side, so that nothing of him is cut.
  const int rise = std::max(0, -top);
  const int grow = std::max(0, -left);
  const int widen = std::max(0, left + body.width - mount.width);
  SRgbaPicture out = MakePicture(grow + mount.width + widen, mount.height + rise);
  OverlayPicture(out, mount, grow, rise);
  // In front of the mount's back, his lowest rows fading into it; behind
  // its neck and head on the side it faces.
  const int side = facerider::HeadSide(mount, seatX);
  const double neck = seatX + side * facerider::kNeckBegins * mount.width;
  const double soft = std::max(1.0, facerider::kNeckSoftness * mount.width);
  const int feather = std::max(1, static_cast<int>(body.height * facerider::kFeather));
  for (int y = 0; y < body.height; ++y)
  {
    const double fade = std::min(1.0, (body.height - y) / static_cast<double>(feather));
    for (int x = 0; x < body.width; ++x)
    {
      const uint8_t* over = PixelAt(body, x, y);
      const int mx = left + x;
      const int my = top + y;
      if (over[3] == 0 || mx + grow < 0 || mx + grow >= out.width || my + rise < 0)
        continue;
      const bool onMount =
          mx >= 0 && my >= 0 && mx < mount.width && my < mount.height && PixelAt(mount, mx, my)[3] >= 128;
      const double hidden = onMount ? std::clamp((side * (mx - neck)) / soft, 0.0, 1.0) : 0.0;
      facerider::LayOver(PixelAt(out, mx + grow, my + rise), over, fade * (1.0 - hidden));
    }
  }
  return out;
}
