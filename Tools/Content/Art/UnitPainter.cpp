#include "Content/Art/UnitPainter.h"

#include "Content/Art/MasterPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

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

// The column of a portrait's head: the middle of the drawn pixels in its
// top quarter.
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

SRgbaPicture CUnitPainter::Portrait(const SRgbaPicture& source, char race, int width, int height) const
{
  // A backdrop in the race colour, dark at the top, in a thin frame.
  SRgbaPicture out = MakePicture(width, height);
  const SRgb colour = RaceColour(RaceIndexOf(race));
  for (int y = 0; y < height; ++y)
  {
    const double t = 0.18 + 0.32 * y / height;
    for (int x = 0; x < width; ++x)
    {
      const double glow = 1.0 - 0.5 * std::abs(x - width / 2.0) / width;
      PutPixel(out, x, y,
               {static_cast<int>(colour.r * t * glow + 12), static_cast<int>(colour.g * t * glow + 10),
                static_cast<int>(colour.b * t * glow + 10)});
    }
  }
  // Head and shoulders: four fifths of the trimmed picture's width (its
  // whole width for narrow pictures), centred on the head (the middle of the
  // drawn pixels of the top quarter) and cut to the face's proportions from
  // the top.
  const SRgbaPicture trimmed = TrimPicture(source);
  if (trimmed.width > 0)
  {
    const bool narrow = trimmed.width * height < trimmed.height * width * 3 / 4;
    const int wanted = narrow ? trimmed.width : trimmed.width * 4 / 5;
    const int cropWidth = std::max(1, std::min(wanted, trimmed.height * width / height));
    const int cropHeight = std::min(trimmed.height, cropWidth * height / width);
    const int left = std::clamp(HeadCentre(trimmed) - cropWidth / 2, 0, trimmed.width - cropWidth);
    const SRgbaPicture crop = CropPicture(trimmed, left, 0, cropWidth, cropHeight);
    OverlayPicture(out, FitPicture(crop, width - 2, height - 1), 1, 0);
  }
  const SRgb frame = {static_cast<int>(colour.r * 0.45 + 40), static_cast<int>(colour.g * 0.45 + 36),
                      static_cast<int>(colour.b * 0.45 + 30)};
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
  return out;
}

bool CUnitPainter::PaintFaces(const SUnitArt& row, char race, std::vector<SNamedPicture>& out,
                              std::string& error)
{
  SRgbaPicture source;
  if (m_root.empty())
  {
    source = DrawnFigure(race, 40, 60);
  }
  else if (!Load(row.portrait.empty() ? row.sprite : row.portrait, source, error))
  {
    return false;
  }
  const SRgbaPicture prepared = Prepared(source, race, row.recolour);
  out.push_back({row.face, Indexed(Portrait(prepared, race, kFaceWidth, kFaceHeight))});
  out.push_back(
      {SmallFaceName(row.face), Indexed(Portrait(prepared, race, kSmallFaceWidth, kSmallFaceHeight))});
  return true;
}

bool CUnitPainter::PaintLord(const SLordArt& row, std::vector<SNamedPicture>& out, std::string& error)
{
  const char race = row.face.size() > 1 ? row.face[1] : 'N';
  SRgbaPicture source;
  if (m_root.empty())
  {
    source = DrawnFigure(race, 40, 60);
  }
  else if (!Load(row.portrait, source, error))
  {
    return false;
  }
  const SRgbaPicture prepared = Prepared(source, race, row.recolour);
  out.push_back({row.face, Indexed(Portrait(prepared, race, kLordWidth, kLordHeight))});
  out.push_back({SmallFaceName(row.face), Indexed(Portrait(prepared, race, kFaceWidth, kFaceHeight))});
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
  figure = MakePicture(kFigureWidth, kFigureHeight);
  OverlayPicture(figure, scaled, (kFigureWidth - scaled.width) / 2, kFigureFeet + 1 - scaled.height);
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
  std::map<std::string, std::vector<std::pair<int, std::string>>> kinds;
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
        kinds[kind].emplace_back(FrameNumber(rest), relative.string());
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
  for (const char* kind : {"idle", "attack", "hit", "death"})
  {
    auto& frames = kinds[kind];
    std::sort(frames.begin(), frames.end());
    if (frames.size() > 12)
    {
      frames.resize(12);
    }
    int number = 1;
    for (const auto& [order, relative] : frames)
    {
      SUnitArt frameRow = row;
      frameRow.sprite = relative;
      SRgbaPicture frame;
      if (!Figure(frameRow, race, false, frame, error) || !write(kind, number++, frame))
      {
        return false;
      }
    }
    if (!frames.empty())
    {
      continue;
    }
    // Drawn where the art has none: the still for idle, attack and hit; a
    // fall that sinks and fades into the ground for death.
    const int count = std::string(kind) == "death" ? 6 : 1;
    for (int k = 0; k < count; ++k)
    {
      SRgbaPicture frame = still;
      if (std::string(kind) == "death")
      {
        const int cut = (kFigureFeet + 1) * (k + 1) / (count + 1);
        for (int y = 0; y < frame.height; ++y)
        {
          for (int x = 0; x < frame.width; ++x)
          {
            uint8_t* p = PixelAt(frame, x, y);
            if (y < cut || ((x + y + k) % (count + 1 - k) == 0))
            {
              p[3] = 0;
            }
          }
        }
      }
      if (!write(kind, k + 1, frame))
      {
        return false;
      }
    }
  }
  return true;
}
