/*
 * Decodes the images of a database back into RGBA pictures and writes them as PNG files, with a
 * contact sheet at the end. DumpImageDb renders each name through RenderDbImage, writes its file
 * and keeps the picture as a cell; MakeSheet then lays out the cells, paints the checkerboard and
 * puts pictures and labels over it. All pictures therefore stay in memory until the sheet is
 * written. The first image that fails ends the dump, and files written before it remain.
 */
#include "Content/Art/ImageDbDump.h"

#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"
#include "Content/Art/SheetFont.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageHeader.h"
#include "Engine/Images/SpanBlitters.h"
#include "Engine/Palette/CPalette.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace
{
constexpr int kGap = 6;
// The label is drawn two pixels below the picture, which leaves two more free under the letters.
constexpr int kLabelHeight = SheetFont::kGlyphHeight + 4;
constexpr int kMinSheetWidth = 640;
constexpr int kChecker = 8;
constexpr int kMaxDumpSide = 2048;
const uint8_t kLabelColour[4] = {255, 255, 255, 255};

struct SCell
{
  std::string name;
  SRgbaPicture picture;
  int x = 0;
  int y = 0;
};

// A long name can be wider than a small picture, so the wider of the two decides and labels do not
// run into each other.
int CellWidth(const SCell& cell)
{
  return std::max(cell.picture.width, SheetFont::TextWidth(cell.name));
}

// Places the cells row by row on a sheet at least as wide as the widest
// cell; answers the sheet's size.
void LayOut(std::vector<SCell>& cells, int& width, int& height)
{
  width = kMinSheetWidth;
  for (const SCell& cell : cells)
  {
    // The gap on both sides guarantees that even the widest cell fits on a row of its own; a cell
    // of 700 makes the sheet 712 wide.
    width = std::max(width, CellWidth(cell) + 2 * kGap);
  }
  int x = kGap;
  int y = kGap;
  int rowHeight = 0;
  for (SCell& cell : cells)
  {
    // With two cells of 400 on a sheet of 640, the first stands at 6 and the second would start at
    // 412 and end beyond the edge, so it opens a new row. The first cell of a row always fits, so
    // no empty row arises.
    if (x + CellWidth(cell) + kGap > width)
    {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    cell.x = x;
    cell.y = y;
    x += CellWidth(cell) + kGap;
    rowHeight = std::max(rowHeight, cell.picture.height + kLabelHeight);
  }
  height = y + rowHeight + kGap;
}

// Copies the visible pixels and leaves the checkerboard where the picture has holes. It does no
// clipping: the cell must lie within the sheet, as LayOut arranges.
void Blend(SRgbaPicture& sheet, const SCell& cell)
{
  for (int row = 0; row < cell.picture.height; ++row)
  {
    for (int column = 0; column < cell.picture.width; ++column)
    {
      const uint8_t* in =
          cell.picture.rgba.data() + (static_cast<std::size_t>(row) * cell.picture.width + column) * 4;
      uint8_t* out =
          sheet.rgba.data() + (static_cast<std::size_t>(cell.y + row) * sheet.width + cell.x + column) * 4;
      if (in[3] != 0)
      {
        std::memcpy(out, in, 4);
      }
    }
  }
}

SRgbaPicture MakeSheet(std::vector<SCell>& cells)
{
  SRgbaPicture sheet;
  LayOut(cells, sheet.width, sheet.height);
  sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
  for (int y = 0; y < sheet.height; ++y)
  {
    for (int x = 0; x < sheet.width; ++x)
    {
      // Squares of eight pixels alternate by the parity of their column plus row: (0, 0) gives 64,
      // (8, 0) gives 96 and (8, 8) gives 64 again.
      uint8_t grey = ((x / kChecker + y / kChecker) & 1) ? 96 : 64;
      uint8_t* out = sheet.rgba.data() + (static_cast<std::size_t>(y) * sheet.width + x) * 4;
      out[0] = out[1] = out[2] = grey;
      out[3] = 255;
    }
  }
  for (const SCell& cell : cells)
  {
    Blend(sheet, cell);
    SheetFont::DrawText(sheet, cell.x, cell.y + cell.picture.height + 2, cell.name, kLabelColour);
  }
  return sheet;
}
}

bool RenderDbImage(ImageDb& db, const char* name, SRgbaPicture& picture, std::string& error)
{
  uint8_t header[ImageHeader::kSize];
  std::vector<uint8_t> spans;
  if (db.ReadHeader(header, name))
  {
    spans.resize(ImageHeader::GetUnpackedSize(header));
  }
  // An unreadable header leaves the span buffer empty, so this one test covers it as well as a
  // stated size of 0, and ReadImage is not reached with an unset header.
  if (spans.empty() || !db.ReadImage(header, spans.data(), name))
  {
    error = std::string(name) + ": the image cannot be read or its span data is damaged";
    return false;
  }
  const int width = ImageHeader::GetWidth(header);
  const int height = ImageHeader::GetHeight(header);
  // The header's claim sizes the picture: a patched header could ask for
  // gigabytes. Runs start below 1024 and are at most 1023 long.
  if (width > kMaxDumpSide || height > kMaxDumpSide)
  {
    error = std::string(name) + ": the image's stated size " + std::to_string(width) + " x " +
            std::to_string(height) + " is beyond " + std::to_string(kMaxDumpSide) + " pixels a side";
    return false;
  }
  std::vector<uint8_t> index(static_cast<std::size_t>(width) * height, 0);
  // Index 0 may be a real colour as well as the fill of an untouched pixel, so the indices alone
  // cannot show the holes. The spans are drawn a second time with a table of ones, which marks the
  // pixels that were covered.
  std::vector<uint8_t> drawn(index.size(), 0);
  const RECT clip{0, 0, width, height};
  uint8_t mark[256];
  std::memset(mark, 1, sizeof(mark));
  DrawSpans(spans.data(), 0, 0, C2DTarget{index.data(), width, nullptr, &clip}, CopySpan, nullptr);
  DrawSpans(spans.data(), 0, 0, C2DTarget{drawn.data(), width, nullptr, &clip}, RemapSpan, mark);
  picture.width = width;
  picture.height = height;
  picture.rgba.assign(index.size() * 4, 0);
  const uint8_t* palette = db.GetPalette().GetEntries();
  for (std::size_t i = 0; i < index.size(); ++i)
  {
    if (drawn[i])
    {
      // Only the three colour bytes come from the palette entry; the alpha is set apart, and
      // pixels not drawn stay 0, 0, 0, 0.
      std::memcpy(picture.rgba.data() + i * 4, palette + index[i] * 4, 3);
      picture.rgba[i * 4 + 3] = 255;
    }
  }
  return true;
}

bool DumpImageDb(const std::string& dbPath, const std::string& folder, std::string& error)
{
  ImageDb db(dbPath.c_str());
  if (!db.IsOk())
  {
    error = db.GetError().c_str();
    return false;
  }
  std::error_code code;
  // The overload with an error code does not throw when the folder cannot be made.
  std::filesystem::create_directories(folder, code);
  ky_vector<ky_string> names;
  db.GetNames(names);
  std::vector<SCell> cells;
  for (const ky_string& name : names)
  {
    SCell cell;
    cell.name = name.c_str();
    if (!RenderDbImage(db, name.c_str(), cell.picture, error) ||
        !WritePng((std::filesystem::path(folder) / (cell.name + ".png")).string(), cell.picture, error))
    {
      error = dbPath + ": " + error;
      return false;
    }
    cells.push_back(std::move(cell));
  }
  return WritePng((std::filesystem::path(folder) / "sheet.png").string(), MakeSheet(cells), error);
}
