#include "Content/Art/MapObjectImport.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/LandmarkPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PngFiles.h"
#include "Content/Tables/CsvColumns.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace
{
constexpr double kMapImportPi = 3.14159265358979323846;
// A cell's diamond is 56 x 28: a footprint of n cells is n times that.
constexpr int kMapImportCellWidth = 56;
// The landmarks' pictures, and a source our painter draws.
constexpr const char* kLandmarkPrefix = "GLM";
constexpr const char* kDrawnLandmarkPrefix = "drawn:";

struct SMapImportPlace
{
  double x;
  double y;
};

// Where the pictures of a group stand: the middle alone, or a ring around
// it (the first at the back), in footprint pixels from its centre.
std::vector<SMapImportPlace> MapImportPlaces(size_t count, double halfWidth, double halfHeight, bool front)
{
  std::vector<SMapImportPlace> places;
  if (front)
  {
    // Along the front edges of the footprint, left to right.
    for (size_t i = 0; i < count; ++i)
    {
      const double t = count == 1 ? 0.5 : static_cast<double>(i) / static_cast<double>(count - 1);
      const double x = (t * 2 - 1) * halfWidth * 0.62;
      places.push_back({x, halfHeight * 0.62 * (1 - std::fabs(t * 2 - 1)) + halfHeight * 0.1});
    }
    return places;
  }
  if (count == 1)
    return {{0, 0}};
  for (size_t i = 0; i < count; ++i)
  {
    const double angle =
        -kMapImportPi / 2 + 2 * kMapImportPi * static_cast<double>(i) / static_cast<double>(count);
    places.push_back({std::cos(angle) * halfWidth * 0.5, std::sin(angle) * halfHeight * 0.5});
  }
  return places;
}

// How much a landmark's part grows: so that the parts together span most of
// the footprint (one alone three quarters of its width), at most
// kLandmarkMostGrowth times, for the art's pixels to stay fine.
constexpr double kLandmarkMostGrowth = 3.0;
double LandmarkGrowth(const SRgbaPicture& part, int width, int height, size_t parts)
{
  const double share = parts == 1 ? 0.75 : 0.45;
  const double across = width * share / std::max(1, part.width);
  const double up = height * 0.6 / std::max(1, part.height);
  return std::clamp(std::min(across, up), 1.0, kLandmarkMostGrowth);
}

bool MapImportPicture(const std::string& root, const std::string& source, const std::string& recolour,
                      SRgbaPicture& out, std::string& error)
{
  SRgbaPicture picture;
  if (!ReadPng((std::filesystem::path(root) / source).string(), picture, error))
    return false;
  ERecolour kind = ERecolour::kNone;
  if (!recolour.empty() && !ParseRecolour(recolour, kind))
  {
    error = "no recolouring \"" + recolour + "\"";
    return false;
  }
  Recolour(picture, kind);
  out = TrimPicture(picture);
  return out.width > 0;
}
}

bool ReadMapObjectArtList(const std::string& path, std::vector<SMapObjectArt>& rows, std::string& error)
{
  SCsvColumns table;
  if (!ReadCsvColumns(path, {"NAME", "SOURCE", "RECOLOUR", "LAYER"}, table, error))
    return false;
  for (size_t i = 1; i < table.records.size(); ++i)
  {
    SMapObjectArt row{table.Get(i, 0), {}, table.Get(i, 2), table.records[i].line, table.Get(i, 3) == "over"};
    std::stringstream sources(table.Get(i, 1));
    for (std::string source; std::getline(sources, source, '+');)
      if (!source.empty())
        row.sources.push_back(source);
    if (row.name.size() != 8 || row.sources.empty())
    {
      error = path + ":" + std::to_string(row.line) + ": a map picture name and its pictures are expected";
      return false;
    }
    rows.push_back(row);
  }
  return true;
}

bool ImportMapObjects(CMasterPalette& palette, const std::string& artRoot,
                      const std::vector<SMapObjectArt>& rows, std::vector<SNamedPicture>& pictures,
                      std::string& error)
{
  if (artRoot.empty())
    return true;
  for (const SMapObjectArt& row : rows)
  {
    const auto standIn = std::find_if(pictures.begin(), pictures.end(),
                                      [&](const SNamedPicture& picture) { return picture.name == row.name; });
    if (standIn == pictures.end())
    {
      error = row.name + ": no such map picture to replace";
      return false;
    }
    const int width = standIn->picture.width, height = standIn->picture.height;
    if (row.sources.size() == 1 && row.sources.front().rfind(kDrawnLandmarkPrefix, 0) == 0)
    {
      SRgbaPicture drawn;
      if (!PaintDrawnLandmark(row.sources.front().substr(std::strlen(kDrawnLandmarkPrefix)), width, height,
                              drawn, error) ||
          !CheckLandmarkFills(row.name, drawn, error))
        return false;
      standIn->picture = IndexWithPalette(drawn, palette);
      continue;
    }
    const double halfWidth = width / 2.0;
    const double halfHeight = std::max(1, width / kMapImportCellWidth) * 14.0;
    std::vector<SRgbaPicture> parts(row.sources.size());
    for (size_t i = 0; i < parts.size(); ++i)
      if (!MapImportPicture(artRoot, row.sources[i], row.recolour, parts[i], error))
      {
        error = row.name + ": " + row.sources[i] + ": " + error;
        return false;
      }
    SRgbaPicture canvas =
        row.over ? ColourOfIndexed(standIn->picture, palette.Screen()) : MakePicture(width, height);
    const bool landmark = row.name.rfind(kLandmarkPrefix, 0) == 0;
    std::vector<SMapImportPlace> places = MapImportPlaces(parts.size(), halfWidth, halfHeight, row.over);
    std::vector<size_t> order(parts.size());
    for (size_t i = 0; i < order.size(); ++i)
      order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return places[a].y < places[b].y; });
    for (size_t i : order)
    {
      // Each part stands a little below its place and keeps inside the
      // picture, shrunk where it would not.
      SRgbaPicture part = parts[i];
      const double foot = height / 2.0 + places[i].y + halfHeight * 0.35;
      // A landmark's parts grow towards its footprint's size as well.
      const double most = landmark ? LandmarkGrowth(part, width, height, parts.size()) : 1.0;
      const double scale = std::min({most, (width * 0.95) / part.width, foot / part.height});
      if (scale != 1.0)
        part = ScalePicture(part, std::max(1, static_cast<int>(part.width * scale)),
                            std::max(1, static_cast<int>(part.height * scale)));
      OverlayPicture(canvas, part, static_cast<int>(halfWidth + places[i].x - part.width / 2.0),
                     static_cast<int>(foot - part.height));
    }
    if (landmark && !CheckLandmarkFills(row.name, canvas, error))
      return false;
    standIn->picture = IndexWithPalette(canvas, palette);
  }
  return true;
}
