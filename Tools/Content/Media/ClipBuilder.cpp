#include "Content/Media/ClipBuilder.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/ClipPainter.h"
#include "Content/Art/PaletteFile.h"
#include "Content/Art/SheetFont.h"
#include "Content/Art/SpanEncoder.h"
#include "Content/Media/ClipList.h"
#include "Content/Media/SmackEncoder.h"
#include "Content/Media/SoundSynth.h"
#include "Engine/Palette/CPalette.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace
{
constexpr int kSheetThumbs = 8;
constexpr int kSheetThumbHeight = 72;
constexpr int kSheetLabelWidth = 60;

// A frame made small for the sheet, holes shown as a grey check.
SRgbaPicture SheetThumb(const SRgbaPicture& frame)
{
  const int width = std::max(1, frame.width * kSheetThumbHeight / frame.height);
  SRgbaPicture thumb = MakePicture(width, kSheetThumbHeight);
  for (int y = 0; y < thumb.height; ++y)
    for (int x = 0; x < thumb.width; ++x)
      PutPixel(thumb, x, y, ((x / 6 + y / 6) % 2) ? SRgb{90, 90, 90} : SRgb{130, 130, 130});
  OverlayPicture(thumb, ScalePicture(frame, width, kSheetThumbHeight), 0, 0);
  return thumb;
}

bool ClipSound(const SClipSpec& clip, SSmackSource& source, std::string& error)
{
  if (clip.sound.find_first_not_of(" \t") == std::string::npos)
    return true;
  if (!SynthesizeSound(clip.sound, source.sound, error))
  {
    error = clip.name + ": " + error;
    return false;
  }
  source.soundRate = kSynthRate;
  source.soundChannels = 1;
  return true;
}

bool WriteClipFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    error = "cannot write " + path;
  return static_cast<bool>(out);
}

bool BuildOneClip(const SClipSpec& clip, const std::string& listFolder, const CPalette& palette,
                  const std::vector<uint8_t>& rgb, const std::string& path, SClipSheetRow& row,
                  std::string& error)
{
  SSmackSource source;
  source.width = static_cast<uint32_t>(clip.width);
  source.height = static_cast<uint32_t>(clip.height);
  source.frameTime = static_cast<uint32_t>(clip.frameTime);
  source.palettes.push_back(rgb);
  const bool transparent = IsTransparentClipKind(clip.kind);
  row.label = clip.name;
  for (int frame = 0; frame < clip.frames; ++frame)
  {
    SRgbaPicture picture;
    if (!PaintClipFrame(clip, frame, listFolder, picture, error))
    {
      error = clip.name + ": " + error;
      return false;
    }
    source.frames.push_back(ClipFrameIndices(picture, palette, transparent));
    AddSheetFrame(row, picture, frame, clip.frames);
  }
  std::vector<uint8_t> bytes;
  if (!ClipSound(clip, source, error))
    return false;
  if (!EncodeSmacker(source, bytes, error))
  {
    error = clip.name + ": " + error;
    return false;
  }
  return WriteClipFile(path, bytes, error);
}
}

bool ReadClipPalette(const std::string& path, SClipPalette& palette, std::string& error)
{
  if (!ReadPaletteFile(path, palette.screen, error))
    return false;
  palette.rgb.assign(768, 0);
  for (int i = 0; i < 256; ++i)
    std::memcpy(&palette.rgb[i * 3], &palette.screen[i * 4], 3);
  return true;
}

std::vector<uint8_t> ClipFrameIndices(const SRgbaPicture& picture, const CPalette& palette, bool transparent)
{
  SIndexedPicture indexed = IndexPicture(picture, palette);
  const uint8_t hole = transparent ? kClipKeyIndex : 0;
  for (std::size_t i = 0; i < indexed.index.size(); ++i)
    if (!indexed.opaque[i])
      indexed.index[i] = hole;
  if (transparent && !indexed.index.empty())
    indexed.index[0] = kClipKeyIndex;
  return indexed.index;
}

bool WriteClipMovie(const std::string& path, const std::vector<std::vector<uint8_t>>& frames, int width,
                    int height, int frameTime, const SClipPalette& palette, std::string& error)
{
  SSmackSource source;
  source.width = static_cast<uint32_t>(width);
  source.height = static_cast<uint32_t>(height);
  source.frameTime = static_cast<uint32_t>(frameTime);
  source.palettes.push_back(palette.rgb);
  source.frames = frames;
  std::vector<uint8_t> bytes;
  return EncodeSmacker(source, bytes, error) && WriteClipFile(path, bytes, error);
}

void AddSheetFrame(SClipSheetRow& row, const SRgbaPicture& picture, int frame, int frames)
{
  const int every = std::max(1, (frames + kSheetThumbs - 1) / kSheetThumbs);
  if ((frame % every == 0 || frame == frames - 1) && static_cast<int>(row.thumbs.size()) < kSheetThumbs + 1)
    row.thumbs.push_back(SheetThumb(picture));
}

bool WriteClipSheet(const std::string& path, const std::vector<SClipSheetRow>& rows, std::string& error)
{
  int width = kSheetLabelWidth;
  for (const SClipSheetRow& row : rows)
  {
    int w = kSheetLabelWidth;
    for (const SRgbaPicture& thumb : row.thumbs)
      w += thumb.width + 4;
    width = std::max(width, w);
  }
  SRgbaPicture sheet =
      MakePicture(width, std::max<int>(1, static_cast<int>(rows.size())) * (kSheetThumbHeight + 4));
  const uint8_t ink[4] = {230, 220, 190, 255};
  for (std::size_t r = 0; r < rows.size(); ++r)
  {
    const int top = static_cast<int>(r) * (kSheetThumbHeight + 4);
    SheetFont::DrawText(sheet, 2, top + 2, rows[r].label, ink);
    int x = kSheetLabelWidth;
    for (const SRgbaPicture& thumb : rows[r].thumbs)
    {
      OverlayPicture(sheet, thumb, x, top);
      x += thumb.width + 4;
    }
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  return WritePng(path, sheet, error);
}

bool BuildClips(const SClipBuild& build, std::string& error)
{
  SClipPalette colours;
  std::vector<SClipSpec> clips;
  if (!ReadClipPalette(build.palette, colours, error) || !ReadClipList(build.list, clips, error))
    return false;
  const CPalette palette(colours.screen);
  const std::vector<uint8_t>& rgb = colours.rgb;
  const std::string listFolder = std::filesystem::path(build.list).parent_path().string();
  std::filesystem::create_directories(build.folder);
  std::vector<SClipSheetRow> rows;
  std::string records;
  for (const SClipSpec& clip : clips)
  {
    const std::string file = clip.name + ".smk";
    rows.emplace_back();
    if (!BuildOneClip(clip, listFolder, palette, rgb, build.folder + "/" + file, rows.back(), error))
      return false;
    records += clip.name + ".SMK " + file + " store\n";
  }
  if (!build.records.empty())
  {
    std::ofstream out(build.records, std::ios::trunc);
    out << records;
    if (!out)
    {
      error = "cannot write " + build.records;
      return false;
    }
  }
  return build.sheet.empty() || WriteClipSheet(build.sheet, rows, error);
}
