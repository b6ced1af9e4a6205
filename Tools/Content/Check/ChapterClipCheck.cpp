/*
 * Compares the last frames of the videos that the campaign table names and reports pairs that look
 * alike. For each of three clip columns CheckChapterClips gathers the distinct names,
 * ReadLastFrame decodes each video to an RGB picture, and ClipPictureDifference gives the share of
 * changed pixels for each pair. Clips of different columns are not set against each other.
 */
#include "Content/Check/ChapterClipCheck.h"

#include "Content/Check/MediaCheck.h"
#include "Content/Tables/ContentFiles.h"
#include "Content/Tables/DbfRows.h"
#include "Platform/Video/CSmackDecoder.h"

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

namespace
{
// A sum of the three channels' differences above which a pixel has changed.
constexpr int kNoticeable = 48;

// The movie's last frame, false when it is missing or does not decode.
bool ReadLastFrame(const std::string& path, SClipPicture& picture)
{
  std::vector<uint8_t> bytes;
  CSmackDecoder movie;
  std::string error;
  if (!ReadWholeFile(path, bytes) || !movie.Open(std::move(bytes), error) || movie.FrameCount() == 0)
    return false;
  // Smacker frames build on the ones before them, so the last picture comes only from decoding the
  // movie in order from its start.
  for (uint32_t frame = 0; frame < movie.FrameCount(); ++frame)
    if (!movie.DecodeNext())
      return false;
  picture.width = static_cast<int>(movie.Width());
  picture.height = static_cast<int>(movie.Height());
  picture.rgb.clear();
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
    {
      // A pixel is an index into a palette of three bytes a colour; rows lie Pitch() bytes apart,
      // which need not equal the width.
      const uint8_t* colour =
          movie.Palette() + 3 * movie.Pixels()[static_cast<std::size_t>(y) * movie.Pitch() + x];
      picture.rgb.insert(picture.rgb.end(), colour, colour + 3);
    }
  return true;
}
}

double ClipPictureDifference(const SClipPicture& a, const SClipPicture& b)
{
  // Pictures of unequal size, and empty ones, count as wholly different, which also keeps the
  // division below from a zero count.
  if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size() || a.rgb.empty())
    return 1.0;
  std::size_t changed = 0;
  for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3)
  {
    const int difference = std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) +
                           std::abs(a.rgb[i + 2] - b.rgb[i + 2]);
    // Differences of 16 in each channel sum to 48 and do not count as a change; a sum of 49 does.
    changed += difference > kNoticeable ? 1 : 0;
  }
  return static_cast<double>(changed) / static_cast<double>(a.rgb.size() / 3);
}

void CheckChapterClips(const std::string& root, std::vector<std::string>& findings)
{
  std::vector<DbfRow> rows;
  std::string error;
  if (!ReadDbfRows(root + "/Campaign/CScen.dbf", rows, error))
  {
    findings.push_back("Campaign/CScen.dbf: " + error);
    return;
  }
  for (const char* field : {"SMK_BRIEF", "SMK_WIN", "SMK_LOSE"})
  {
    std::set<std::string> names;
    for (const DbfRow& row : rows)
      if (!DbfField(row, field).empty())
        names.insert(MediaName(DbfField(row, field)));
    std::vector<std::pair<std::string, SClipPicture>> pictures;
    for (const std::string& name : names)
    {
      SClipPicture picture;
      if (ReadLastFrame(root + "/Briefing/" + name + ".smk", picture))
        pictures.emplace_back(name, std::move(picture));
    }
    // The inner index starts behind the outer one, so a pair is compared once and no picture with
    // itself.
    for (std::size_t i = 0; i < pictures.size(); ++i)
      for (std::size_t j = i + 1; j < pictures.size(); ++j)
        if (ClipPictureDifference(pictures[i].second, pictures[j].second) < kClipAlikeShare)
          findings.push_back("Briefing/" + pictures[i].first + ".smk and " + pictures[j].first +
                             ".smk show one picture");
  }
}
