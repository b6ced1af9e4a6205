#include "Content/Art/UnitPainter.h"

#include "Content/Art/FaceMarks.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/UnitFaceRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <tuple>

namespace fs = std::filesystem;

namespace
{
// A drawn stand-in figure: a cloaked body in the race colour with a pale
// head, standing on the bottom row.
SRgbaPicture DrawnFigure(char race, int width, int height)
{
  SRgbaPicture picture = MakePicture(width, height);
  const SRgb cloth = RaceColour(RaceIndexOf(race));
  const int cx = width / 2;
  const int head = std::max(3, height / 8);
  for (int y = 0; y < height; ++y)
  {
    for (int x = 0; x < width; ++x)
    {
      const double dy = y - (head + 1);
      const double dx = x - cx;
      if (dx * dx + dy * dy <= head * head)
      {
        PutPixel(picture, x, y, {220, 190, 160});
      }
      else if (y > 2 * head && std::abs(dx) <= (y - 2 * head) * 0.45 + 2)
      {
        const double light = 1.1 - 0.5 * (dx + width / 2.0) / width;
        PutPixel(picture, x, y,
                 {static_cast<int>(cloth.r * light), static_cast<int>(cloth.g * light),
                  static_cast<int>(cloth.b * light)});
      }
    }
  }
  return picture;
}

// The figure ringed by a one-pixel line of the given colour where its edge
// meets the ground: the pale dead stand out on their grey land.
SRgbaPicture OutlinedFigure(const SRgbaPicture& figure, const SRgb& line)
{
  SRgbaPicture out = figure;
  const auto drawn = [&](int x, int y)
  { return x >= 0 && y >= 0 && x < figure.width && y < figure.height && PixelAt(figure, x, y)[3] >= 128; };
  for (int y = 0; y < figure.height; ++y)
  {
    for (int x = 0; x < figure.width; ++x)
    {
      if (!drawn(x, y) && (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1)))
      {
        PutPixel(out, x, y, line);
      }
    }
  }
  return out;
}

// The natural order of frame files: by their last number.
int FrameNumber(const std::string& stem)
{
  size_t end = stem.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(stem[end - 1])))
  {
    --end;
  }
  size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(stem[begin - 1])))
  {
    --begin;
  }
  return begin == end ? 0 : std::atoi(stem.substr(begin, end - begin).c_str());
}

bool HasDirection(const std::string& rest)
{
  for (const char* d :
       {"-n-", "-ne-", "-nw-", "-s-", "-se-", "-sw-", "-n.", "-ne.", "-s.", "-se.", "n-", "ne-", "s-", "se-"})
  {
    if (rest.rfind(d, 0) == 0 || rest.find(std::string("-") + d) != std::string::npos)
    {
      return true;
    }
  }
  return false;
}

// The kind of a frame file of a figure from what follows the figure's own
// name: hit (defend), death, idle or attack; empty for other pictures.
std::string FrameKind(const std::string& rest)
{
  if (rest.find("defend") != std::string::npos)
    return "hit";
  if (rest.find("die") != std::string::npos || rest.find("death") != std::string::npos)
    return "death";
  if (rest.find("idle") != std::string::npos || rest.find("bob") != std::string::npos)
    return "idle";
  if (rest.find("run") != std::string::npos || rest.find("moving") != std::string::npos ||
      rest.find("shadow") != std::string::npos || rest.find("lead") != std::string::npos ||
      rest.find("fly") != std::string::npos || rest.find("takeoff") != std::string::npos ||
      HasDirection(rest))
    return "";
  if (FrameNumber(rest) > 0)
    return "attack";
  return "";
}

// The animation a frame file belongs to: what follows the figure's name
// without its frame number ("-die-fall-" of "-die-fall-12").
std::string FrameFamily(const std::string& rest)
{
  std::string family = rest;
  while (!family.empty() && std::isdigit(static_cast<unsigned char>(family.back())))
  {
    family.pop_back();
  }
  return family;
}

// At most `limit` of the items, evenly from the first to the last.
template <typename T> std::vector<T> EvenlySampled(const std::vector<T>& items, size_t limit)
{
  std::vector<T> chosen;
  const size_t count = std::min(items.size(), limit);
  for (size_t i = 0; i < count; ++i)
  {
    chosen.push_back(items[count == 1 ? 0 : i * (items.size() - 1) / (count - 1)]);
  }
  return chosen;
}

// The frames of one kind: a figure with two deaths (a fall and a decay)
// plays only the longer, and a run longer than the clip allows is sampled
// evenly from its first frame to its last, so that a fall ends on the
// ground.
std::vector<std::string> ChosenFrames(std::vector<std::tuple<std::string, int, std::string>> frames,
                                      size_t limit)
{
  std::map<std::string, size_t> sizes;
  for (const auto& frame : frames)
  {
    ++sizes[std::get<0>(frame)];
  }
  std::string family;
  size_t longest = 0;
  for (const auto& [name, size] : sizes)
  {
    if (size > longest)
    {
      family = name;
      longest = size;
    }
  }
  std::erase_if(frames, [&](const auto& frame) { return std::get<0>(frame) != family; });
  std::sort(frames.begin(), frames.end());
  std::vector<std::string> paths;
  for (const auto& frame : frames)
  {
    paths.push_back(std::get<2>(frame));
  }
  return EvenlySampled(paths, limit);
}

// Whether a death's last frame still stands: it keeps more than half the
// height of the figure's still (a creature that only slumps).
bool StillStanding(const SRgbaPicture& last, const SRgbaPicture& still)
{
  return TrimPicture(last).height * 2 > TrimPicture(still).height;
}

// A drawn death where the art has none: the figure sinks to its knees and
// falls on its feet line, darkening and thinning out to nothing; step runs
// from 1 to count.
SRgbaPicture FallenFrame(const SRgbaPicture& still, int feet, int step, int count)
{
  static const int kFallDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const double t = static_cast<double>(step) / count;
  SRgbaPicture frame = MakePicture(still.width, still.height);
  const double squash = 1.0 - 0.75 * t;
  const double light = 1.0 - 0.55 * t;
  // Pixels thin out only in the second half, so the fall is seen first; a
  // dim remnant lies on the ground at the end.
  const int kept = std::max(4, static_cast<int>(std::lround(16 * std::min(1.0, 2.0 - 2.0 * t))));
  for (int y = 0; y <= feet && y < still.height; ++y)
  {
    const int from = feet - static_cast<int>((feet - y) / squash);
    if (from < 0)
    {
      continue;
    }
    for (int x = 0; x < still.width; ++x)
    {
      const uint8_t* p = PixelAt(still, x, from);
      if (p[3] < 128 || kFallDither[y % 4][x % 4] >= kept)
      {
        continue;
      }
      PutPixel(
          frame, x, y,
          {static_cast<int>(p[0] * light), static_cast<int>(p[1] * light), static_cast<int>(p[2] * light)});
    }
  }
  return frame;
}
}

int RaceIndexOf(char race)
{
  switch (race)
  {
  case 'H':
    return 0;
  case 'D':
    return 1;
  case 'E':
    return 2;
  case 'U':
    return 3;
  default:
    return 4;
  }
}

CUnitPainter::CUnitPainter(CMasterPalette& palette, std::string artRoot)
    : m_palette(palette), m_root(std::move(artRoot))
{
}

bool CUnitPainter::Load(const std::string& relative, SRgbaPicture& picture, std::string& error)
{
  const auto cached = m_cache.find(relative);
  if (cached != m_cache.end())
  {
    picture = cached->second;
    return true;
  }
  if (!ReadPng((fs::path(m_root) / relative).string(), picture, error))
  {
    return false;
  }
  m_cache.emplace(relative, picture);
  return true;
}

SRgbaPicture CUnitPainter::Prepared(const SRgbaPicture& source, char race, const std::string& recolour) const
{
  SRgbaPicture picture = source;
  RecolourTeam(picture, RaceColour(RaceIndexOf(race)));
  ERecolour kind = ERecolour::kNone;
  if (ParseRecolour(recolour, kind))
  {
    Recolour(picture, kind);
  }
  return picture;
}

SIndexedPicture CUnitPainter::Indexed(const SRgbaPicture& picture)
{
  return IndexWithPalette(picture, m_palette);
}

namespace
{
// Whether every run of drawn pixels in the rows above `bottom` is thinner
// than a seventh of the picture: a spear, a staff, a blade.
bool OnlyThinAbove(const SRgbaPicture& picture, int bottom)
{
  const int thin = std::max(3, picture.width / 7);
  for (int y = 0; y < bottom; ++y)
  {
    int run = 0;
    for (int x = 0; x < picture.width; ++x)
    {
      run = PixelAt(picture, x, y)[3] >= 128 ? run + 1 : 0;
      if (run >= thin)
      {
        return false;
      }
    }
  }
  return true;
}

// The rows above the head of a portrait whose spear or staff rises far over
// it: cut away down to a little above the head, so that the head and
// shoulders fill the face as a bare-headed portrait's do.
SRgbaPicture BelowRaisedArms(const SRgbaPicture& trimmed, int width, int height)
{
  const SFaceHead head = FindFaceHead(trimmed, 0, 0);
  const int bustHeight = trimmed.width * height / width;
  const int top = std::max(0, head.top - head.half / 2);
  if (head.top * 5 <= bustHeight || !OnlyThinAbove(trimmed, top))
  {
    return trimmed;
  }
  return TrimPicture(CropPicture(trimmed, 0, top, trimmed.width, trimmed.height - top));
}

// Head and shoulders: four fifths of the trimmed picture's width (its whole
// width for narrow pictures), centred on the head (the middle of the drawn
// pixels of the top quarter) and cut to the face's proportions from the top
// (from a little above the head where something rises far over it), fitted
// inside the face's frame below the headroom; empty for an empty picture.
// A mount with its rider keeps its whole width, so that neither is cut.
SRgbaPicture Bust(const SRgbaPicture& source, int width, int height, int headroom, bool whole = false)
{
  SRgbaPicture trimmed = TrimPicture(source);
  if (trimmed.width <= 0)
  {
    return trimmed;
  }
  trimmed = BelowRaisedArms(trimmed, width, height);
  const bool narrow = trimmed.width * height < trimmed.height * width * 3 / 4;
  const int wanted = narrow || whole ? trimmed.width : trimmed.width * 4 / 5;
  const int cropWidth = std::max(1, std::min(wanted, trimmed.height * width / height));
  const int cropHeight = std::min(trimmed.height, cropWidth * (height - headroom) / width);
  const int left = std::clamp(HeadCentre(trimmed) - cropWidth / 2, 0, trimmed.width - cropWidth);
  const SRgbaPicture crop = CropPicture(trimmed, left, 0, cropWidth, cropHeight);
  return FitPicture(crop, width - 2, height - 1 - headroom);
}
}

SRgbaPicture CUnitPainter::Layer(const SFaceSource& face, int width, int height) const
{
  // Head and shoulders (Bust), with another portrait's head where the look
  // sets one; a marked rank's face leaves room above the head for its mark
  // and shows less of the shoulders, the head keeping its size.
  const int headroom = FaceMarkHeadroom(face.mark, width);
  SRgbaPicture fitted =
      Bust(face.picture, width, height, headroom, face.look.whole || !face.look.rider.empty());
  if (fitted.width > 0 && face.head.width > 0)
  {
    fitted = WithHead(fitted, Bust(face.head, width, height, headroom));
  }
  return fitted;
}

SRgbaPicture CUnitPainter::Portrait(const SFaceSource& face, char race, int width, int height) const
{
  // A backdrop in the race colour (a marked rank's in its own), dark at the
  // top, in a thin frame of the race colour.
  const EFaceMark mark = face.mark;
  SRgbaPicture out = MakePicture(width, height);
  const SRgb raceColour = RaceColour(RaceIndexOf(race));
  const SRgb colour = mark == EFaceMark::kNone ? raceColour : FaceMarkColour(mark);
  for (int y = 0; y < height; ++y)
  {
    // A rank's colour is lit more than the race's, to be told at a glance.
    const double t = mark == EFaceMark::kNone ? 0.18 + 0.32 * y / height : 0.3 + 0.4 * y / height;
    for (int x = 0; x < width; ++x)
    {
      const double glow = 1.0 - 0.5 * std::abs(x - width / 2.0) / width;
      PutPixel(out, x, y,
               {static_cast<int>(colour.r * t * glow + 12), static_cast<int>(colour.g * t * glow + 10),
                static_cast<int>(colour.b * t * glow + 10)});
    }
  }
  const int headroom = FaceMarkHeadroom(mark, width);
  SFaceHead head{width / 2, headroom, width / 6};
  const SRgbaPicture fitted = Layer(face, width, height);
  if (fitted.width > 0)
  {
    OverlayPicture(out, fitted, 1, headroom);
    if (mark != EFaceMark::kNone)
    {
      head = FindFaceHead(fitted, 1, headroom);
    }
  }
  const SRgb frame = {static_cast<int>(raceColour.r * 0.45 + 40), static_cast<int>(raceColour.g * 0.45 + 36),
                      static_cast<int>(raceColour.b * 0.45 + 30)};
  for (int x = 0; x < width; ++x)
  {
    PutPixel(out, x, 0, frame);
    PutPixel(out, x, height - 1, frame);
  }
  for (int y = 0; y < height; ++y)
  {
    PutPixel(out, 0, y, frame);
    PutPixel(out, width - 1, y, frame);
  }
  DrawFaceProps(out, face.look);
  DrawFaceMark(out, mark, head);
  return out;
}

bool CUnitPainter::PrepareFace(const SFaceRequest& request, char race, SFaceSource& face, std::string& error)
{
  SRgbaPicture source;
  if (m_root.empty())
  {
    source = DrawnFigure(race, 40, 60);
  }
  else if (!Load(request.portrait, source, error))
  {
    return false;
  }
  if (!ParseFaceMark(request.mark, face.mark))
  {
    error = "no such mark of rank: \"" + request.mark + "\"";
    return false;
  }
  if (!ParseFaceLook(request.look, face.look))
  {
    error = "no such look of a face: \"" + request.look + "\"";
    return false;
  }
  const SFaceLook& look = face.look;
  // Amber tells a dwarf's battle figure from another's of the same art; on
  // a portrait it only hides the face under a gold wash.
  const std::string recolour = request.recolour == "amber" ? "" : request.recolour;
  SRgbaPicture mount = LookedMount(Prepared(source, race, recolour), look.mount);
  if (!m_root.empty() && !look.rider.empty())
  {
    SRgbaPicture rider;
    if (!Load(look.rider, rider, error))
    {
      return false;
    }
    mount = WithRider(mount, Prepared(rider, race, recolour), look.saddle);
  }
  face.picture = LookedPortrait(mount, look);
  face.head = {};
  if (!m_root.empty() && !look.head.empty())
  {
    if (!Load(look.head, face.head, error))
    {
      return false;
    }
    face.head = LookedPortrait(Prepared(face.head, race, recolour), look);
  }
  return true;
}

CUnitPainter::SFaceRequest CUnitPainter::UnitRequest(const SUnitArt& row)
{
  return {row.portrait.empty() ? row.sprite : row.portrait, row.recolour, row.look, row.mark};
}

CUnitPainter::SFaceRequest CUnitPainter::LordRequest(const SLordArt& row)
{
  return {row.portrait, row.recolour, row.look, ""};
}

char CUnitPainter::LordRace(const SLordArt& row)
{
  return row.face.size() > 1 ? row.face[1] : 'N';
}

bool CUnitPainter::PaintFaces(const SUnitArt& row, char race, std::vector<SNamedPicture>& out,
                              std::string& error)
{
  SFaceSource face;
  if (!PrepareFace(UnitRequest(row), race, face, error))
  {
    return false;
  }
  // A large creature's figure makes its face only where the art draws it
  // at least as wide as the face's head and shoulders: never blown up.
  const int drawnWidth = TrimPicture(face.picture).width;
  if (HasArt() && FaceFromFigure(row) && drawnWidth * 4 / 5 < kFaceWidth - 2)
  {
    error = "its face would be its figure blown up: " + std::to_string(drawnWidth) +
            " pixels wide, a face needs a picture of " + std::to_string((kFaceWidth - 2) * 5 / 4);
    return false;
  }
  out.push_back({row.face, Indexed(Portrait(face, race, kFaceWidth, kFaceHeight))});
  out.push_back({SmallFaceName(row.face), Indexed(Portrait(face, race, kSmallFaceWidth, kSmallFaceHeight))});
  return true;
}

bool CUnitPainter::PaintLord(const SLordArt& row, std::vector<SNamedPicture>& out, std::string& error)
{
  SFaceSource face;
  const char race = LordRace(row);
  if (!PrepareFace(LordRequest(row), race, face, error))
    return false;
  out.push_back({row.face, Indexed(Portrait(face, race, kLordWidth, kLordHeight))});
  out.push_back({SmallFaceName(row.face), Indexed(Portrait(face, race, kFaceWidth, kFaceHeight))});
  return true;
}

bool CUnitPainter::LordPortrait(const SLordArt& row, int width, int height, SRgbaPicture& portrait,
                                std::string& error)
{
  SFaceSource face;
  if (!PrepareFace(LordRequest(row), LordRace(row), face, error))
    return false;
  portrait = Portrait(face, LordRace(row), width, height);
  return true;
}

bool CUnitPainter::FaceLayer(const SUnitArt& row, char race, SRgbaPicture& layer, std::string& error)
{
  SFaceSource face;
  if (!PrepareFace(UnitRequest(row), race, face, error))
    return false;
  layer = Layer(face, kFaceWidth, kFaceHeight);
  return true;
}

bool CUnitPainter::LordLayer(const SLordArt& row, SRgbaPicture& layer, std::string& error)
{
  SFaceSource face;
  if (!PrepareFace(LordRequest(row), LordRace(row), face, error))
    return false;
  layer = Layer(face, kFaceWidth, kFaceHeight);
  return true;
}

bool CUnitPainter::Figure(const SUnitArt& row, char race, bool upward, SRgbaPicture& figure,
                          std::string& error)
{
  SRgbaPicture source;
  if (m_root.empty())
  {
    source = DrawnFigure(race, 20, 34);
  }
  else
  {
    // A figure drawn from behind, where the art has one.
    std::string path = row.sprite;
    if (upward && path.size() > 4)
    {
      const std::string back = path.substr(0, path.size() - 4) + "-ne.png";
      if (fs::exists(fs::path(m_root) / back))
      {
        path = back;
      }
    }
    if (!Load(path, source, error))
    {
      return false;
    }
  }
  const SRgbaPicture trimmed = TrimPicture(Prepared(source, race, row.recolour));
  // One scale for all, so that a dragon stays larger than a swordsman;
  // only what would not fit is shrunk further.
  const int width = std::max(1, static_cast<int>(std::lround(trimmed.width * 0.72)));
  const int height = std::max(1, static_cast<int>(std::lround(trimmed.height * 0.72)));
  SRgbaPicture scaled = ScalePicture(trimmed, width, height);
  if (width > kFigureWidth - 2 || height > kFigureFeet)
  {
    scaled = TrimPicture(FitPicture(trimmed, kFigureWidth - 2, kFigureFeet));
  }
  if (race == 'U')
  {
    scaled = OutlinedFigure(scaled, ArtRamp(kRampShadow).At(0.0));
  }
  figure = MakePicture(kFigureWidth, kFigureHeight);
  OverlayPicture(figure, scaled, (kFigureWidth - scaled.width) / 2, kFigureFeet + 1 - scaled.height);
  return true;
}

bool CUnitPainter::BattleFigure(const SUnitArt& row, char race, int width, int height, SRgbaPicture& figure,
                                std::string& error)
{
  SRgbaPicture source;
  if (m_root.empty())
  {
    source = DrawnFigure(race, width * 3 / 5, height * 4 / 5);
  }
  else if (!Load(row.sprite, source, error))
  {
    return false;
  }
  figure = TrimPicture(Prepared(source, race, row.recolour));
  if (figure.width > width || figure.height > height)
  {
    figure = TrimPicture(FitPicture(figure, width, height));
  }
  return true;
}

bool CUnitPainter::FigureStill(const SUnitArt& row, char race, int facing, SRgbaPicture& still,
                               std::string& error)
{
  // Facings follow the map's neighbour order from the top corner clockwise:
  // 0 up, 1 up right, 2 right, 3 down right, 4 down, 5 down left, 6 left,
  // 7 up left. The imported figures look to the right.
  const bool upward = facing == 0 || facing == 1 || facing == 7;
  const bool mirrored = facing >= 5;
  if (!Figure(row, race, upward, still, error))
  {
    return false;
  }
  if (mirrored)
  {
    still = MirrorPicture(still);
  }
  return true;
}

bool CUnitPainter::PaintFigures(const SUnitArt& row, char race, std::vector<SNamedPicture>& out,
                                std::string& error)
{
  const SRgb dark = ArtRamp(kRampShadow).At(0.3);
  for (int facing = 0; facing < kFacings; ++facing)
  {
    SRgbaPicture still;
    if (!FigureStill(row, race, facing, still, error))
    {
      return false;
    }
    const std::string digit(1, static_cast<char>('0' + facing));
    out.push_back({row.figure + digit, Indexed(still)});
    out.push_back({"GSH" + row.figure.substr(3) + digit, Indexed(ShadowOf(still, kFigureFeet, dark))});
  }
  return true;
}

void CUnitPainter::PaintRaceStandards(char race, std::vector<SNamedPicture>& out)
{
  const SRgb colour = RaceColour(RaceIndexOf(race));
  const SRgb dark = ArtRamp(kRampShadow).At(0.3);
  for (int facing = 0; facing < kFacings; ++facing)
  {
    SRgbaPicture standard = MakePicture(kFigureWidth, kFigureHeight);
    const int pole = kFigureWidth / 2 - 4;
    for (int y = kFigureFeet - 30; y <= kFigureFeet; ++y)
    {
      PutPixel(standard, pole, y, ArtRamp(kRampDeadWood).At(0.35));
      PutPixel(standard, pole + 1, y, ArtRamp(kRampDeadWood).At(0.6));
    }
    // The banner waves towards the facing's side.
    const int dir = facing >= 5 ? -1 : 1;
    for (int y = 0; y < 12; ++y)
    {
      for (int x = 0; x < 14; ++x)
      {
        const double wave = 1.5 * std::sin((x + facing) * 0.6);
        const int py = kFigureFeet - 29 + y + static_cast<int>(wave);
        const double light = 0.75 + 0.35 * std::sin((x + facing) * 0.6 + 1.2);
        PutPixel(standard, dir > 0 ? pole + 2 + x : pole - 1 - x, py,
                 {static_cast<int>(colour.r * light), static_cast<int>(colour.g * light),
                  static_cast<int>(colour.b * light)});
      }
    }
    const std::string suffix = std::string(1, race) + "888" + std::string(1, static_cast<char>('0' + facing));
    out.push_back({"GUN" + suffix, Indexed(standard)});
    out.push_back({"GSH" + suffix, Indexed(ShadowOf(standard, kFigureFeet, dark))});
  }
}

bool CUnitPainter::WriteBattleFrames(const SUnitArt& row, char race, const std::string& folder,
                                     std::string& error)
{
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Per kind: (animation, frame number, path) of each frame file.
  std::map<std::string, std::vector<std::tuple<std::string, int, std::string>>> kinds;
  if (!m_root.empty())
  {
    const fs::path sprite = fs::path(m_root) / row.sprite;
    const std::string stem = sprite.stem().string();
    for (const auto& entry : fs::directory_iterator(sprite.parent_path(), ec))
    {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".png" || name.rfind(stem + "-", 0) != 0)
      {
        continue;
      }
      const std::string rest = entry.path().stem().string().substr(stem.size());
      const std::string kind = FrameKind(rest);
      if (!kind.empty())
      {
        const fs::path relative = fs::path(row.sprite).parent_path() / name;
        kinds[kind].emplace_back(FrameFamily(rest), FrameNumber(rest), relative.string());
      }
    }
  }
  SRgbaPicture still;
  if (!Figure(row, race, false, still, error))
  {
    return false;
  }
  auto write = [&](const std::string& kind, int number, const SRgbaPicture& frame)
  {
    char name[32];
    std::snprintf(name, sizeof(name), "%s-%02d.png", kind.c_str(), number);
    const SRgbaPicture shown = ColourOfIndexed(Indexed(frame), m_palette.Screen());
    return WritePng((fs::path(folder) / name).string(), shown, error);
  };
  constexpr size_t kClipFrames = 12;
  constexpr int kDrawnDeath = 6;
  constexpr int kFallAfterArt = 4;
  for (const char* kind : {"idle", "attack", "hit", "death"})
  {
    std::vector<SRgbaPicture> shown;
    for (const std::string& relative : ChosenFrames(kinds[kind], kClipFrames))
    {
      SUnitArt frameRow = row;
      frameRow.sprite = relative;
      shown.emplace_back();
      if (!Figure(frameRow, race, false, shown.back(), error))
      {
        return false;
      }
    }
    // Every death ends on the ground: drawn where the art has none, and
    // after the art's own where that leaves the creature standing.
    if (std::string(kind) == "death" && (shown.empty() || StillStanding(shown.back(), still)))
    {
      const SRgbaPicture from = shown.empty() ? still : shown.back();
      const int count = shown.empty() ? kDrawnDeath : kFallAfterArt;
      shown = EvenlySampled(shown, kClipFrames - count);
      for (int k = 1; k <= count; ++k)
      {
        shown.push_back(FallenFrame(from, kFigureFeet, k, count));
      }
    }
    // The still for idle, attack and hit where the art has none.
    if (shown.empty())
    {
      shown.push_back(still);
    }
    for (size_t i = 0; i < shown.size(); ++i)
    {
      if (!write(kind, static_cast<int>(i) + 1, shown[i]))
      {
        return false;
      }
    }
  }
  return true;
}
