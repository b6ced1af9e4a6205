// The icon package's file as the art build reads it: the JSON object of
// icons, then every icon's path elements flattened into outlines and filled
// onto a small picture. An input whose first byte is "M", "m" or a space is
// also taken as path data alone.
#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/GameIconSet.h"
#include "Content/Art/SvgPath.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// More icons than this only makes the run slow.
constexpr int kFuzzIcons = 8;
constexpr int kFuzzSide = 24;

void FillOutlines(std::vector<drawkit::SPolygon>& outlines, double scale)
{
  for (drawkit::SPolygon& outline : outlines)
    outline = drawkit::Placed(outline, 0, 0, scale);
  SRgbaPicture picture = MakePicture(kFuzzSide, kFuzzSide);
  drawkit::FillPolygons(picture, outlines, SRgb{200, 120, 40});
  drawkit::Outlined(picture, SRgb{20, 10, 5});
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::vector<drawkit::SPolygon> outlines;
  if (size > 0 && (text[0] == 'M' || text[0] == 'm' || text[0] == ' '))
  {
    if (FlattenSvgPath(text, outlines, error))
      FillOutlines(outlines, 0.05);
    return 0;
  }
  CGameIconSet icons;
  if (!icons.Parse(text, error))
    return 0;
  int count = 0;
  for (const auto& [name, body] : icons.Bodies())
  {
    if (count++ == kFuzzIcons)
      break;
    if (icons.Outlines(name, outlines, error))
      FillOutlines(outlines, kFuzzSide);
  }
  return 0;
}
