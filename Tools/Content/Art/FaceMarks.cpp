#include "Content/Art/FaceMarks.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The insignia's metals and stones, and the dark rim that keeps them
// readable on any portrait.
const SRgb kMarkSilver{216, 222, 234};
const SRgb kMarkGold{238, 194, 64};
const SRgb kMarkGoldDark{150, 100, 28};
const SRgb kMarkGoldLight{255, 240, 160};
const SRgb kMarkPlume{214, 36, 36};
const SRgb kMarkPlumeLight{252, 120, 96};
const SRgb kMarkSapphire{70, 120, 246};
const SRgb kMarkRuby{226, 32, 48};
const SRgb kMarkRim{30, 22, 18};

bool MarkOpaque(const SRgbaPicture& picture, int x, int y)
{
  return x >= 0 && y >= 0 && x < picture.width && y < picture.height && PixelAt(picture, x, y)[3] >= 128;
}

// The width of the run of drawn pixels through (x, y) of a row; none where
// the pixel is a hole.
int RunWidth(const SRgbaPicture& picture, int x, int y)
{
  if (!MarkOpaque(picture, x, y))
  {
    return 0;
  }
  int from = x;
  int to = x;
  while (MarkOpaque(picture, from - 1, y))
  {
    --from;
  }
  while (MarkOpaque(picture, to + 1, y))
  {
    ++to;
  }
  return to - from + 1;
}

// A band worn on the brow, dipping a little at the front, with a sapphire.
void DrawCirclet(SRgbaPicture& face, const SFaceHead& head, double s)
{
  const double x = head.x;
  const double half = head.half;
  const double brow = head.top + std::max(2.0, 0.55 * half);
  const double thick = std::max(1.6, 2.4 * s);
  const drawkit::SPolygon band = {{x - half, brow - thick}, {x, brow - thick + s}, {x + half, brow - thick},
                                  {x + half, brow},         {x, brow + s},         {x - half, brow}};
  drawkit::FillWithRim(face, {band}, kMarkSilver, kMarkRim, std::max(0.7, s));
  drawkit::FillWithRim(face, {drawkit::Regular(x, brow - thick / 2 + 0.5 * s, std::max(1.3, 2.6 * s), 4)},
                       kMarkSapphire, kMarkRim, std::max(0.5, 0.8 * s));
}

// A red plume rising from a gold socket on the top of the head and sweeping
// back, as tall as the room above the head.
void DrawCrest(SRgbaPicture& face, const SFaceHead& head, double s)
{
  const double x = head.x;
  const double top = head.top + 1.5 * s;
  const drawkit::SPolygon plume = {{x - 3 * s, top},           {x - 4.5 * s, top - 5 * s},
                                   {x - 3 * s, top - 9 * s},   {x + 1 * s, top - 11.5 * s},
                                   {x + 8 * s, top - 11 * s},  {x + 4 * s, top - 8 * s},
                                   {x + 3.5 * s, top - 4 * s}, {x + 3 * s, top}};
  drawkit::FillWithRim(face, {plume}, kMarkPlume, kMarkRim, std::max(0.7, s));
  const drawkit::SPolygon shine = {{x - 2 * s, top - 2 * s},
                                   {x - 2.5 * s, top - 6 * s},
                                   {x + 1 * s, top - 10 * s},
                                   {x - 0.2 * s, top - 5.5 * s},
                                   {x - 0.2 * s, top - 2 * s}};
  drawkit::FillPolygon(face, shine, kMarkPlumeLight);
  drawkit::FillWithRim(face, {drawkit::Rect(x - 3.5 * s, top - 1.5 * s, x + 3.5 * s, top + 1.5 * s)},
                       kMarkGold, kMarkRim, std::max(0.6, 0.8 * s));
}

// A gold crown on the top of the head: three points for the crown, five
// for the last rank's, a ruby in its band and a pearl on each point.
void DrawCrown(SRgbaPicture& face, const SFaceHead& head, double s, int points)
{
  const double x = head.x;
  const double half = std::clamp(static_cast<double>(head.half), 5.5 * s, 12.0 * s);
  const double base = head.top + 2.5 * s;
  const double high = 8.5 * s;
  drawkit::SPolygon crown = {{x - half, base}};
  std::vector<drawkit::SPoint> tips;
  for (int i = 0; i < points; ++i)
  {
    const double px = x - half + 2 * half * i / (points - 1);
    const double rise = i == points / 2 ? high + s : high;
    tips.push_back({px, base - rise});
    crown.push_back({px, base - rise});
    if (i + 1 < points)
    {
      crown.push_back({px + half / (points - 1), base - 0.45 * high});
    }
  }
  crown.push_back({x + half, base});
  drawkit::FillWithRim(face, {crown}, kMarkGold, kMarkRim, std::max(0.7, s));
  drawkit::FillPolygon(face, drawkit::Rect(x - half, base - 2.6 * s, x + half, base), kMarkGoldDark);
  drawkit::FillPolygon(
      face, drawkit::Ellipse(x, base - 1.3 * s, std::max(1.0, 1.6 * s), std::max(0.8, 1.2 * s)), kMarkRuby);
  for (const drawkit::SPoint& tip : tips)
  {
    drawkit::FillPolygon(face, drawkit::Ellipse(tip.x, tip.y, std::max(0.8, 1.3 * s), std::max(0.8, 1.3 * s)),
                         kMarkGoldLight);
  }
}

// A frame of gold two pixels wide (one on a small face), with studs on the
// corners of the large one.
void DrawGildedFrame(SRgbaPicture& face)
{
  const bool large = face.width >= 40;
  const int rings = large ? 2 : 1;
  for (int ring = 0; ring < rings; ++ring)
  {
    const SRgb colour = ring == 0 && large ? kMarkGoldDark : kMarkGold;
    drawkit::FillRect(face, ring, ring, face.width - ring, ring + 1, colour);
    drawkit::FillRect(face, ring, face.height - ring - 1, face.width - ring, face.height - ring, colour);
    drawkit::FillRect(face, ring, ring, ring + 1, face.height - ring, colour);
    drawkit::FillRect(face, face.width - ring - 1, ring, face.width - ring, face.height - ring, colour);
  }
  if (large)
  {
    for (const int x : {0, face.width - 3})
    {
      for (const int y : {0, face.height - 3})
      {
        drawkit::FillRect(face, x, y, x + 3, y + 3, kMarkGoldLight);
      }
    }
  }
}
}

bool ParseFaceMark(const std::string& text, EFaceMark& mark)
{
  static const std::pair<const char*, EFaceMark> kFaceMarkNames[] = {{"", EFaceMark::kNone},
                                                                     {"circlet", EFaceMark::kCirclet},
                                                                     {"crest", EFaceMark::kCrest},
                                                                     {"crown", EFaceMark::kCrown},
                                                                     {"gilded", EFaceMark::kGilded}};
  for (const auto& [name, value] : kFaceMarkNames)
  {
    if (text == name)
    {
      mark = value;
      return true;
    }
  }
  return false;
}

SRgb FaceMarkColour(EFaceMark mark)
{
  switch (mark)
  {
  case EFaceMark::kCirclet:
    return {176, 190, 212};
  case EFaceMark::kCrest:
    return {52, 168, 72};
  case EFaceMark::kCrown:
    return {36, 84, 196};
  case EFaceMark::kGilded:
    return {96, 78, 60};
  default:
    return {128, 128, 128};
  }
}

int FaceMarkHeadroom(EFaceMark mark, int width)
{
  return mark == EFaceMark::kNone ? 0 : static_cast<int>(std::lround(width * 0.18));
}

int HeadCentre(const SRgbaPicture& picture)
{
  long long sum = 0;
  long long count = 0;
  for (int y = 0; y < std::max(1, picture.height / 4); ++y)
  {
    for (int x = 0; x < picture.width; ++x)
    {
      if (PixelAt(picture, x, y)[3] >= 128)
      {
        sum += x;
        ++count;
      }
    }
  }
  return count == 0 ? picture.width / 2 : static_cast<int>(sum / count);
}

SFaceHead FindFaceHead(const SRgbaPicture& portrait, int left, int top)
{
  // The head is the first run of drawn pixels from the top that is wide
  // enough for a head (a spear's tip is not) and centred between a quarter
  // and five sixths of the width: the staffs, axes, packs and wings that
  // rise higher stand at the sides (the figures look to the right, so their
  // heads sit right of the middle more often than left). The middle of the
  // top quarter where no run is.
  const int wide = std::max(3, portrait.width / 7);
  int x = HeadCentre(portrait);
  int headTop = -1;
  for (int y = 0; y < portrait.height / 2 && headTop < 0; ++y)
  {
    for (int from = 0; from < portrait.width && headTop < 0;)
    {
      int to = from;
      while (MarkOpaque(portrait, to, y))
      {
        ++to;
      }
      const int middle = (from + to - 1) / 2;
      if (to - from >= wide && middle * 4 >= portrait.width && middle * 6 <= portrait.width * 5)
      {
        x = middle;
        headTop = y;
      }
      from = to + 1;
    }
  }
  headTop = std::max(0, headTop);
  // The head's width a little below its top.
  const int row = std::min(portrait.height - 1, headTop + std::max(2, portrait.width / 8));
  const int half = std::clamp(RunWidth(portrait, x, row) / 2, std::max(2, portrait.width / 8),
                              std::max(3, portrait.width / 6));
  return {left + x, top + headTop, half};
}

void DrawFaceMark(SRgbaPicture& face, EFaceMark mark, const SFaceHead& head)
{
  const double s = face.width / 55.0;
  switch (mark)
  {
  case EFaceMark::kCirclet:
    DrawCirclet(face, head, s);
    break;
  case EFaceMark::kCrest:
    DrawCrest(face, head, s);
    break;
  case EFaceMark::kCrown:
    DrawCrown(face, head, s, 3);
    break;
  case EFaceMark::kGilded:
    DrawGildedFrame(face);
    DrawCrown(face, head, s, 5);
    break;
  case EFaceMark::kNone:
    break;
  }
}
