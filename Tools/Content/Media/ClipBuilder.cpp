/*
 * Builds Smacker movies from a clip list. BuildClips reads the palette and the list, prepares the
 * unit figures, makes one job per distinct clip and lets a few threads paint, encode and write
 * them; the records and the contact sheets follow only when all the jobs have succeeded. A frame
 * goes from a painted picture through ClipFrameIndices to palette indices, while a small copy of
 * some frames is kept for the sheet. The palette, indexing, movie and sheet functions outside the
 * anonymous namespace also serve the map clips, which are built without sound.
 */
#include "Content/Media/ClipBuilder.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/BattleClipPainter.h"
#include "Content/Art/ClipPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PaletteFile.h"
#include "Content/Art/SheetFont.h"
#include "Content/Art/SpanEncoder.h"
#include "Content/Media/CClipFigures.h"
#include "Content/Media/ClipList.h"
#include "Content/Media/SmackEncoder.h"
#include "Content/Media/SoundSynth.h"
#include "Engine/Palette/CPalette.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace
{
// AddSheetFrame derives its step from this count and may add the last frame on top, so a row holds
// up to nine thumbs.
constexpr int kSheetThumbs = 8;
constexpr int kSheetThumbHeight = 72;
constexpr int kSheetLabelWidth = 60;
constexpr unsigned kClipThreads = 3;

// A painted pixel that came nearest to the clips' key or to one of the
// display's fixed colours takes the nearest picture colour instead: on the
// key it would be a hole, and the fixed colours are the display's own.
uint8_t NearestPictureIndex(const CPalette& palette, const uint8_t* colour)
{
  const uint8_t* entries = palette.GetEntries();
  int best = masterpalette::kFirstPicture;
  // The squared distance is at most 3 * 255 * 255 = 195075, so the first entry already beats this
  // start value. Only a strictly smaller distance replaces the best, so of two equally near
  // colours the lower index wins.
  int bestDistance = 0x7FFFFFFF;
  for (int i = masterpalette::kFirstPicture; i <= masterpalette::kLastPicture; ++i)
  {
    const int dr = entries[i * 4] - colour[0];
    const int dg = entries[i * 4 + 1] - colour[1];
    const int db = entries[i * 4 + 2] - colour[2];
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance)
    {
      bestDistance = distance;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

// A frame made small for the sheet, holes shown as a grey check.
SRgbaPicture SheetThumb(const SRgbaPicture& frame)
{
  // The width follows the frame's own proportions: 640 x 480 gives 640 * 72 / 480 = 96. A very
  // narrow frame still gets one pixel. The height must not be zero, which the list's minimum of 4
  // ensures.
  const int width = std::max(1, frame.width * kSheetThumbHeight / frame.height);
  SRgbaPicture thumb = MakePicture(width, kSheetThumbHeight);
  for (int y = 0; y < thumb.height; ++y)
    for (int x = 0; x < thumb.width; ++x)
      PutPixel(thumb, x, y, ((x / 6 + y / 6) % 2) ? SRgb{90, 90, 90} : SRgb{130, 130, 130});
  OverlayPicture(thumb, ScalePicture(frame, width, kSheetThumbHeight), 0, 0);
  return thumb;
}

// A clip whose sound is empty or only blanks succeeds with the source's sound left as it was, so
// the movie is silent. A failure already has the clip's name in front, so the caller must not add
// it again.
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

// Replaces an existing file. A stream that did not open stays in its failed state through the
// write, so one check afterwards covers both opening and writing.
bool WriteClipFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    error = "cannot write " + path;
  return static_cast<bool>(out);
}

// Battle kinds have a painter of their own, which needs only the clip's figures; the other painter
// also takes the list's folder and the prepared units.
bool PaintOneFrame(const SClipSpec& clip, int frame, const std::string& listFolder,
                   const CClipFigures& figures, SRgbaPicture& picture, std::string& error)
{
  if (IsBattleClipKind(clip.kind))
    return PaintBattleClipFrame(clip, frame, figures.Of(clip), picture, error);
  return PaintClipFrame(clip, frame, listFolder, picture, error, &figures.Units(), figures.Of(clip));
}

// Runs on several threads at once, so it may write only to its own row and error and must leave
// the figures, the palette and the other shared arguments unchanged. All frames are held in memory
// until the encoder has them. The row's thumbs come from the painted picture, not from the
// indices, so the sheet shows the colours before they are mapped to the palette.
bool BuildOneClip(const SClipSpec& clip, const std::string& listFolder, const CClipFigures& figures,
                  const CPalette& palette, const std::vector<uint8_t>& rgb, const std::string& path,
                  SClipSheetRow& row, std::string& error)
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
    if (!PaintOneFrame(clip, frame, listFolder, figures, picture, error))
    {
      error = clip.name + ": " + error;
      return false;
    }
    source.frames.push_back(ClipFrameIndices(picture, palette, transparent));
    AddSheetFrame(row, picture, frame, clip.frames);
  }
  std::vector<uint8_t> bytes;
  // ClipSound has put the clip's name into the error itself, unlike the painters and the encoder,
  // whose errors get it here.
  if (!ClipSound(clip, source, error))
    return false;
  if (!EncodeSmacker(source, bytes, error))
  {
    error = clip.name + ": " + error;
    return false;
  }
  return WriteClipFile(path, bytes, error);
}

// What a clip draws and sounds like: its line without its name.
std::string ClipLook(const SClipSpec& clip)
{
  std::string look = std::to_string(clip.width) + " " + std::to_string(clip.height) + " " +
                     std::to_string(clip.frames) + " " + std::to_string(clip.frameTime) + " " + clip.kind;
  // The arguments sit in a sorted map, so two lines that give the same pairs in a different order
  // have the same look. The values are compared as text: "x=1" and "x=01" differ.
  for (const auto& [key, value] : clip.args)
    look += " " + key + "=" + value;
  return look + "|" + clip.sound;
}

// The work of one thread at a time: clip and file are set before the threads start, row and error
// are filled by whichever thread takes the job. The clip pointer refers into the list read by
// BuildClips, which must stay unchanged until the jobs are done. An empty error means success.
struct SClipJob
{
  const SClipSpec* clip = nullptr;
  std::string file;
  SClipSheetRow row;
  std::string error;
};

// Paints the jobs on a few threads; the first error found is returned.
bool RunClipJobs(std::vector<SClipJob>& jobs, const std::string& listFolder, const CClipFigures& figures,
                 const SClipPalette& colours, const std::string& folder, std::string& error)
{
  const CPalette palette(colours.screen);
  std::atomic<std::size_t> next{0};
  auto work = [&]()
  {
    // The atomic counter hands each index to exactly one thread, so the jobs need no lock,
    // provided the vector is not resized meanwhile. A failed job does not stop the others.
    for (std::size_t i = next++; i < jobs.size(); i = next++)
      BuildOneClip(*jobs[i].clip, listFolder, figures, palette, colours.rgb, folder + "/" + jobs[i].file,
                   jobs[i].row, jobs[i].error);
  };
  // hardware_concurrency may return 0 when it does not know, and there may be no jobs at all; the
  // lower bound of 1 covers both. With 2 jobs and 8 cores the count is 2.
  const unsigned count = std::max(
      1u, std::min({kClipThreads, std::thread::hardware_concurrency(), static_cast<unsigned>(jobs.size())}));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < count; ++t)
    threads.emplace_back(work);
  // The calling thread takes jobs too, which is why the loop above starts one thread fewer than
  // the count.
  work();
  for (std::thread& thread : threads)
    thread.join();
  // Read only after every thread has joined. The error reported is the first in list order,
  // whichever job failed first in time.
  for (const SClipJob& job : jobs)
    if (!job.error.empty())
    {
      error = job.error;
      return false;
    }
  return true;
}

bool WriteClipRecords(const std::string& path, const std::string& records, std::string& error)
{
  std::ofstream out(path, std::ios::trunc);
  out << records;
  if (!out)
    error = "cannot write " + path;
  return static_cast<bool>(out);
}

// The sheet, or for more than kClipSheetRows rows numbered sheets beside it.
bool WriteClipSheets(const std::string& path, const std::vector<SClipSheetRow>& rows, std::string& error)
{
  if (rows.size() <= static_cast<std::size_t>(kClipSheetRows))
    return WriteClipSheet(path, rows, error);
  const std::filesystem::path sheet(path);
  const std::string stem = (sheet.parent_path() / sheet.stem()).string();
  // With 64 rows a sheet, 130 rows give page 1 with rows 0 to 63, page 2 with 64 to 127 and page 3
  // with the last two.
  for (std::size_t first = 0, page = 1; first < rows.size(); first += kClipSheetRows, ++page)
  {
    const std::size_t last = std::min(rows.size(), first + kClipSheetRows);
    // Pages below ten get a leading zero, so the names sort in page order up to 99.
    const std::string number = (page < 10 ? "-0" : "-") + std::to_string(page);
    if (!WriteClipSheet(stem + number + sheet.extension().string(),
                        std::vector<SClipSheetRow>(rows.begin() + static_cast<std::ptrdiff_t>(first),
                                                   rows.begin() + static_cast<std::ptrdiff_t>(last)),
                        error))
      return false;
  }
  return true;
}
}

bool ReadClipPalette(const std::string& path, SClipPalette& palette, std::string& error)
{
  if (!ReadPaletteFile(path, palette.screen, error))
    return false;
  palette.rgb.assign(768, 0);
  // Drops the fourth byte of each entry: entry 5 goes from bytes 20 to 22 of the screen palette to
  // bytes 15 to 17 of the movie's.
  for (int i = 0; i < 256; ++i)
    std::memcpy(&palette.rgb[i * 3], &palette.screen[i * 4], 3);
  return true;
}

std::vector<uint8_t> ClipFrameIndices(const SRgbaPicture& picture, const CPalette& palette, bool transparent)
{
  SIndexedPicture indexed = IndexPicture(picture, palette);
  const uint8_t hole = transparent ? kClipKeyIndex : 0;
  // Holes are settled first, so the key index comes only from them; an opaque pixel that was
  // matched to an index outside the picture range is matched again from its original colour.
  for (std::size_t i = 0; i < indexed.index.size(); ++i)
    if (!indexed.opaque[i])
      indexed.index[i] = hole;
    else if (!masterpalette::IsPictureIndex(indexed.index[i]))
      indexed.index[i] = NearestPictureIndex(palette, &picture.rgba[i * 4]);
  // Done last, as it overwrites whatever was painted in that corner. The check for an empty
  // picture keeps the write within the vector.
  if (transparent && !indexed.index.empty())
    indexed.index[0] = kClipKeyIndex;
  return indexed.index;
}

// The error does not name the clip; callers add that. The folder must exist already.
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
  // The step is the frame count divided by eight, rounded up. For 20 frames it is 3, which keeps
  // 0, 3, 6, 9, 12, 15, 18 and the last, 19. For 16 frames it is 2 and gives eight thumbs plus
  // frame 15. Frames must be offered in rising order, since thumbs are appended as they come.
  const int every = std::max(1, (frames + kSheetThumbs - 1) / kSheetThumbs);
  if ((frame % every == 0 || frame == frames - 1) && static_cast<int>(row.thumbs.size()) < kSheetThumbs + 1)
    row.thumbs.push_back(SheetThumb(picture));
}

bool WriteClipSheet(const std::string& path, const std::vector<SClipSheetRow>& rows, std::string& error)
{
  // The sheet is as wide as its longest row, each thumb followed by a gap of 4 pixels: nine thumbs
  // of 96 need 60 + 9 * 100 = 960. A sheet without rows still gets the height of one.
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
  CClipFigures figures(build.palette, build.artRoot);
  const std::string listFolder = std::filesystem::path(build.list).parent_path().string();
  // The figures must be ready before the jobs start, because the threads share them as a constant
  // object.
  if (!figures.Prepare(clips, listFolder, error))
    return false;
  std::filesystem::create_directories(build.folder);
  // One job per look; the records of clips that look alike share its file.
  // Without records every clip is a file of its own.
  std::vector<SClipJob> jobs;
  // Maps a look, or a name when no records are wanted, to the index of its job. Names are unique
  // within a list, so keying by name gives each clip its own job.
  std::map<std::string, std::size_t> byLook;
  std::string records;
  for (const SClipSpec& clip : clips)
  {
    // jobs.size() is the index the new job will have, since it is appended just below. For a known
    // look emplace changes nothing and returns the earlier entry.
    const auto [found, added] =
        byLook.emplace(build.records.empty() ? clip.name : ClipLook(clip), jobs.size());
    if (added)
    {
      jobs.emplace_back();
      jobs.back().clip = &clip;
      jobs.back().file = clip.name + ".smk";
    }
    // If A and B look alike and A comes first, the lines are "A.SMK A.smk store" and "B.SMK A.smk
    // store", and no B.smk is written.
    records += clip.name + ".SMK " + jobs[found->second].file + " store\n";
  }
  if (!RunClipJobs(jobs, listFolder, figures, colours, build.folder, error))
    return false;
  if (!build.records.empty() && !WriteClipRecords(build.records, records, error))
    return false;
  std::vector<SClipSheetRow> rows;
  // The jobs are finished, so their thumbs can be moved out. Clips that look alike share one row,
  // labelled with the first one's name.
  for (SClipJob& job : jobs)
    rows.push_back(std::move(job.row));
  return build.sheet.empty() || WriteClipSheets(build.sheet, rows, error);
}
