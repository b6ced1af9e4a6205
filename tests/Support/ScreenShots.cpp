/*
 * Saves the display's picture as a BMP, dumps the X screen, and compares the two pixel by pixel.
 * SavePicture leaves its path in LastPicture, and the next TakeScreenDump takes it from there to
 * wait until the screen shows that picture, so a save and its dump belong together in that order.
 * CompareScreenDump expects the picture to fill the screen at a whole scale, while
 * CompareScreenArea finds it inside a window's area. The counting and searching functions need no
 * screen: they read saved files through SavedPicture, with the area clipped to the picture first.
 */
#include "ScreenShots.h"

#include "ScreenDump.h"

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CDIB.h"
#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Display/IPrimaryDisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zvtest
{
namespace
{
std::vector<uint8_t> ReadAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The picture saved last, which the next screen dump waits to show.
std::string& LastPicture()
{
  static std::string path;
  return path;
}

uint32_t LittleEndian32(const uint8_t* p)
{
  return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}
}

bool SavePicture(const std::string& path)
{
  return SavePicture(path, {});
}

bool SavePicture(const std::string& path, const std::function<void(IDisplay*)>& drawOver)
{
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  // What an animation drew since the last present goes to the screen
  // first, so that the picture and a screen dump taken next show one frame.
  if (auto* primary = dynamic_cast<CPrimaryDisplayBase*>(display.Get()))
    primary->OnIdle();
  // Anything drawn over goes on this snapshot, so the display's own contents stay without it.
  std::unique_ptr<IDisplay> snapshot(display->CreateSnapshot());
  if (drawOver && snapshot)
    drawOver(snapshot.get());
  auto* dib = dynamic_cast<CDisplayDIB*>(snapshot.get());
  // Room for 256 palette entries of 4 bytes.
  uint8_t entries[1024];
  display->GetPalette(entries, nullptr);
  if (!dib || !dib->GetDIB()->SetColorTable(entries))
    return false;
  dib->GetDIB()->FlipRows();
  const bool saved = dib->GetDIB()->SaveBMP(path.c_str());
  // A failed save clears the path, so the next dump does not wait for a picture saved earlier.
  LastPicture() = saved ? path : std::string();
  return saved;
}

namespace
{
// The pixels of the dump that differ from the picture, told on the streams
// when `report`; -1 when either is missing or they cannot be compared.
long ScreenDumpMismatches(const std::string& screenPath, const std::string& picturePath, bool report)
{
  ScreenPixels screen;
  const std::vector<uint8_t> bmp = ReadAll(picturePath);
  // The least size is a 14-byte file header, a 40-byte info header and 256 colour entries of 4
  // bytes.
  if (!ReadScreenDump(screenPath, screen) || bmp.size() < 54 + 1024)
  {
    if (report)
      std::fprintf(stderr, "screen dump or picture missing\n");
    return -1;
  }
  const uint32_t width = screen.width;
  const uint32_t height = screen.height;
  // The screen must be a whole multiple of 640 x 480 in both directions: 1280 x 960 passes, as 960
  // * 640 and 1280 * 480 are both 614400, while 1280 x 1024 does not.
  if (width % 640 != 0 || height * 640 != width * 480)
  {
    if (report)
      std::fprintf(stderr, "unexpected screen dump: %ux%u\n", width, height);
    return -1;
  }
  const uint32_t scale = width / 640;
  const uint32_t pixelOffset = LittleEndian32(&bmp[10]);
  const int32_t bmpHeight = static_cast<int32_t>(LittleEndian32(&bmp[22]));
  // The colour table follows the info header, whose size stands in its own first field: 14 + 40
  // puts the table at byte 54.
  const uint8_t* table = &bmp[14 + LittleEndian32(&bmp[14])];
  const std::size_t bmpPitch = 640;
  if (LittleEndian32(&bmp[18]) != 640 || (bmpHeight != 480 && bmpHeight != -480) ||
      bmp.size() < pixelOffset + bmpPitch * 480)
  {
    if (report)
      std::fprintf(stderr, "unexpected picture\n");
    return -1;
  }
  long mismatches = 0;
  for (uint32_t y = 0; y < height; ++y)
  {
    for (uint32_t x = 0; x < width; ++x)
    {
      const uint8_t* rgb = &screen.rgb[(std::size_t{y} * width + x) * 3];
      const uint32_t row = bmpHeight < 0 ? y / scale : 479 - y / scale;
      const uint8_t index = bmp[pixelOffset + row * bmpPitch + x / scale];
      const uint8_t* entry = table + index * 4; // blue, green, red
      if (rgb[0] != entry[2] || rgb[1] != entry[1] || rgb[2] != entry[0])
      {
        // The count comes before the test of report, so a silent comparison still counts each
        // mismatch; only the first five are printed.
        if (mismatches++ < 5 && report)
          std::fprintf(stderr, "screen (%u, %u) shows %u,%u,%u, picture index %u is %u,%u,%u\n", x, y, rgb[0],
                       rgb[1], rgb[2], index, entry[2], entry[1], entry[0]);
      }
    }
  }
  if (report)
    std::printf("screen %ux%u against the picture scaled %u times: %ld pixels differ\n", width, height, scale,
                mismatches);
  return mismatches;
}
}

int CompareScreenDump(const std::string& screenPath, const std::string& picturePath)
{
  // The -1 for files that cannot be compared is not 0 either, so it comes out as a failure.
  return ScreenDumpMismatches(screenPath, picturePath, true) == 0 ? 0 : 1;
}

int CompareScreenArea(const std::string& screenPath, const std::string& picturePath, const RECT& area,
                      int& screenWidth, int& screenHeight)
{
  ScreenPixels screen;
  const std::vector<uint8_t> bmp = ReadAll(picturePath);
  if (!ReadScreenDump(screenPath, screen) || bmp.size() < 54 + 1024)
  {
    std::fprintf(stderr, "screen dump or picture missing\n");
    return 1;
  }
  screenWidth = static_cast<int>(screen.width);
  screenHeight = static_cast<int>(screen.height);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  // An area reaching past the screen is refused here because the loops below index the dump's
  // pixels by screen position.
  if (width < 640 || height < 480 || area.left < 0 || area.top < 0 || area.right > screenWidth ||
      area.bottom > screenHeight)
  {
    std::fprintf(stderr, "the window (%d, %d)-(%d, %d) does not lie on the %dx%d screen\n", area.left,
                 area.top, area.right, area.bottom, screenWidth, screenHeight);
    return 1;
  }
  const uint32_t pixelOffset = LittleEndian32(&bmp[10]);
  const int32_t bmpHeight = static_cast<int32_t>(LittleEndian32(&bmp[22]));
  const uint8_t* table = &bmp[14 + LittleEndian32(&bmp[14])];
  if (LittleEndian32(&bmp[18]) != 640 || (bmpHeight != 480 && bmpHeight != -480) ||
      bmp.size() < pixelOffset + std::size_t{640} * 480)
  {
    std::fprintf(stderr, "unexpected picture\n");
    return 1;
  }
  // The picture keeps its shape: bars fill the rest of the area.
  const int shown = std::min(width * 480, height * 640);
  // An area of 1000 x 600 gives the smaller product, 600 * 640 = 384000, hence a picture of 800 x
  // 600 with a bar of 100 on the left and on the right. The bars themselves are not compared.
  const int pictureWidth = shown / 480;
  const int pictureHeight = shown / 640;
  const int left = area.left + (width - pictureWidth) / 2;
  const int top = area.top + (height - pictureHeight) / 2;
  auto matches = [&](const uint8_t* rgb, int px, int py)
  {
    // A neighbour beyond the edge falls back to the edge pixel, so the search around a border
    // pixel stays inside the picture.
    px = std::clamp(px, 0, 639);
    py = std::clamp(py, 0, 479);
    const int row = bmpHeight < 0 ? py : 479 - py;
    const uint8_t* entry = table + bmp[pixelOffset + static_cast<std::size_t>(row) * 640 + px] * 4;
    return rgb[0] == entry[2] && rgb[1] == entry[1] && rgb[2] == entry[0];
  };
  long mismatches = 0;
  for (int y = top; y < top + pictureHeight; ++y)
  {
    for (int x = left; x < left + pictureWidth; ++x)
    {
      const uint8_t* rgb = &screen.rgb[(static_cast<std::size_t>(y) * screen.width + x) * 3];
      // Scales back to the picture, rounding down: at a width of 800, column 5 comes from 5 * 640
      // / 800 = 4.
      const int px = (x - left) * 640 / pictureWidth;
      const int py = (y - top) * 480 / pictureHeight;
      bool same = false;
      // Rounding here and in the window's scaling may differ by a pixel, so a match with one of
      // the nine picture pixels around the place is enough.
      for (int dy = -1; dy <= 1 && !same; ++dy)
        for (int dx = -1; dx <= 1 && !same; ++dx)
          same = matches(rgb, px + dx, py + dy);
      if (!same && mismatches++ < 5)
        std::fprintf(stderr, "screen (%d, %d) shows %u,%u,%u, not the picture near (%d, %d)\n", x, y, rgb[0],
                     rgb[1], rgb[2], px, py);
    }
  }
  std::printf("the window's %dx%d picture at (%d, %d) on the %dx%d screen: %ld pixels differ\n", pictureWidth,
              pictureHeight, left, top, screenWidth, screenHeight, mismatches);
  return mismatches == 0 ? 0 : 1;
}

namespace
{
// A saved 640 x 480 picture of 8 bits a pixel, read for its colours.
class SavedPicture
{
public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  explicit SavedPicture(const std::string& path) : m_bmp(ReadAll(path))
  {
    // Returning early leaves m_ok false. Callers have to ask IsOk before Colour, which checks
    // neither the file nor its coordinates.
    if (m_bmp.size() < 54 + 1024 || LittleEndian32(&m_bmp[18]) != kWidth)
      return;
    m_pixels = LittleEndian32(&m_bmp[10]);
    m_height = static_cast<int32_t>(LittleEndian32(&m_bmp[22]));
    m_table = 14 + LittleEndian32(&m_bmp[14]);
    // The pixels and the whole colour table must lie inside the file, so that whatever index a
    // pixel holds, its entry can be read.
    m_ok = (m_height == kHeight || m_height == -kHeight) &&
           m_bmp.size() >= m_pixels + std::size_t{kWidth} * kHeight && m_table + 1024 <= m_bmp.size();
  }
  bool IsOk() const { return m_ok; }
  // The colour's entry (blue, green, red, unused) of the pixel.
  const uint8_t* Colour(int x, int y) const
  {
    const int row = m_height < 0 ? y : kHeight - 1 - y;
    return &m_bmp[m_table + std::size_t{m_bmp[m_pixels + std::size_t(row) * kWidth + x]} * 4];
  }

private:
  std::vector<uint8_t> m_bmp;
  std::size_t m_pixels = 0;
  std::size_t m_table = 0;
  int32_t m_height = 0;
  bool m_ok = false;
};

RECT ClipToPicture(const RECT& within)
{
  // An area wholly outside the picture comes out with right not above left, or bottom not above
  // top, and the callers' loops then do nothing.
  return RECT{std::max<int>(within.left, 0), std::max<int>(within.top, 0),
              std::min<int>(within.right, SavedPicture::kWidth),
              std::min<int>(within.bottom, SavedPicture::kHeight)};
}
}

long CountAreaDifferences(const std::string& firstPath, const std::string& secondPath, const RECT& within)
{
  const SavedPicture first(firstPath);
  const SavedPicture second(secondPath);
  if (!first.IsOk() || !second.IsOk())
    return -1;
  const RECT area = ClipToPicture(within);
  long differences = 0;
  // Colours are compared, not palette indices, so two pictures with different palettes agree where
  // they look the same. The fourth byte of an entry is left out.
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (!std::equal(first.Colour(x, y), first.Colour(x, y) + 3, second.Colour(x, y)))
        ++differences;
  return differences;
}

long CountBrightPixels(const std::string& picturePath, const RECT& within, int least)
{
  const SavedPicture picture(picturePath);
  if (!picture.IsOk())
    return -1;
  const RECT area = ClipToPicture(within);
  long bright = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
    {
      const uint8_t* colour = picture.Colour(x, y);
      // The sum runs from 0 for black to 765 for white.
      if (colour[0] + colour[1] + colour[2] >= least)
        ++bright;
    }
  return bright;
}

long CountColourPixels(const std::string& picturePath, const RECT& within, const uint8_t (&rgb)[3],
                       int tolerance)
{
  const SavedPicture picture(picturePath);
  if (!picture.IsOk())
    return -1;
  const RECT area = ClipToPicture(within);
  long matching = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
    {
      const uint8_t* colour = picture.Colour(x, y);
      // The entry is stored blue first and the wanted colour red first, hence the crossed indices.
      // The tolerance is inclusive: with 10, a red of 100 accepts 90 to 110.
      if (std::abs(colour[2] - rgb[0]) <= tolerance && std::abs(colour[1] - rgb[1]) <= tolerance &&
          std::abs(colour[0] - rgb[2]) <= tolerance)
        ++matching;
    }
  return matching;
}

std::vector<RECT> FindBlackBoxes(const std::string& picturePath, const RECT& within, int minWidth,
                                 int minHeight)
{
  const SavedPicture picture(picturePath);
  std::vector<RECT> boxes;
  // An unreadable picture gives an empty list, as does one without boxes.
  if (!picture.IsOk())
    return boxes;
  constexpr int kWidth = SavedPicture::kWidth;
  constexpr int kHeight = SavedPicture::kHeight;
  const RECT area = ClipToPicture(within);
  auto black = [&](int x, int y)
  {
    const uint8_t* entry = picture.Colour(x, y);
    return entry[0] == 0 && entry[1] == 0 && entry[2] == 0;
  };
  // Marks the pixels of boxes already grown, so that the scan does not start another box from
  // inside one.
  std::vector<bool> taken(std::size_t{kWidth} * kHeight, false);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
    {
      if (taken[std::size_t(y) * kWidth + x] || !black(x, y))
        continue;
      // Growth looks at colour alone and not at the marks, so a later box may overlap an earlier
      // one. The right and bottom edges end up one past the last black pixel, as in a RECT.
      int right = x;
      while (right < area.right && black(right, y))
        ++right;
      auto blackRow = [&](int row)
      {
        for (int column = x; column < right; ++column)
          if (!black(column, row))
            return false;
        return true;
      };
      int bottom = y;
      while (bottom < area.bottom && blackRow(bottom))
        ++bottom;
      // Boxes too small to report are marked as well; otherwise each of their pixels would start a
      // search of its own.
      for (int row = y; row < bottom; ++row)
        for (int column = x; column < right; ++column)
          taken[std::size_t(row) * kWidth + column] = true;
      if (right - x >= minWidth && bottom - y >= minHeight)
        boxes.push_back(RECT{x, y, right, bottom});
    }
  return boxes;
}

bool TakeScreenDump(const std::string& path)
{
  // The X server shows a present when it has drawn it, which a loaded
  // machine may delay past the picture just saved, and a window it maps
  // late drops what was presented before: the picture is presented again
  // and the dump taken again until it shows that picture, for up to three
  // seconds. The picture does not change meanwhile, so a screen that still
  // differs then is wrong.
  const std::string command = "xwd -root -silent > '" + path + "'";
  const std::string picture = LastPicture();
  // Cleared at once, so a second dump without a new save is taken without waiting.
  LastPicture().clear();
  for (int attempt = 0;; ++attempt)
  {
    if (std::system(command.c_str()) != 0)
      return false;
    // Twenty waits of 150 ms make the three seconds. The last dump is then kept and the answer is
    // true even if it differs, which leaves the verdict to the later comparison. A result of -1
    // also ends the wait, since files that cannot be compared give nothing to wait for.
    if (picture.empty() || attempt == 20 || ScreenDumpMismatches(path, picture, false) <= 0)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // A window the server had not mapped yet lost the present: again.
    if (auto* primary = dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get()))
    {
      // Marks the whole picture as changed, so that OnIdle has something to present though nothing
      // was drawn.
      primary->Invalidate(nullptr);
      primary->OnIdle();
    }
  }
}
}
