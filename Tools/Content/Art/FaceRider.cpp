#include "Content/Art/FaceRider.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/FaceMarks.h"

#include <algorithm>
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
  const int rise = std::max(0, -top);
  SRgbaPicture out = MakePicture(mount.width, mount.height + rise);
  OverlayPicture(out, body, left, top + rise);
  OverlayPicture(out, mount, 0, rise);
  return out;
}
