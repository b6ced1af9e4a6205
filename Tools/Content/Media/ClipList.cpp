/*
 * Parses clip lists into SClipSpec records. ReadClipList passes each line to ParseClipLine, which
 * cuts off the sound, checks the name, the sizes and the kind in that order and collects the
 * remaining words as arguments. The first check that fails gives the reason. Argument keys are not
 * checked against the kind here.
 */
#include "Content/Media/ClipList.h"

#include "Content/Art/ClipPainter.h"
#include "Content/Containers/KydbList.h"

#include <cstdlib>
#include <sstream>

namespace
{
bool ClipListName(const std::string& name)
{
  if (name.empty() || name.size() > 8)
    return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// A whole decimal number within [low, high].
bool ClipListNumber(const std::string& word, int low, int high, int& value)
{
  // The limit of six digits keeps atoi far from overflow. Signs are refused too, as only digits
  // pass.
  if (word.empty() || word.size() > 6 || word.find_first_not_of("0123456789") != std::string::npos)
    return false;
  value = std::atoi(word.c_str());
  return value >= low && value <= high;
}

bool ClipListSizes(std::istringstream& words, SClipSpec& clip, std::string& reason)
{
  std::string width, height, frames, time;
  // A missing word leaves its string empty, which fails the check of that field, so a short line
  // is reported by the first field it lacks.
  words >> width >> height >> frames >> time >> clip.kind;
  if (!ClipListNumber(width, 4, kClipMaxWidth, clip.width) || clip.width % 4 != 0 ||
      !ClipListNumber(height, 4, kClipMaxHeight, clip.height) || clip.height % 4 != 0)
  {
    reason = "the sides must be multiples of 4 up to 640 x 480";
    return false;
  }
  if (!ClipListNumber(frames, 1, kClipMaxFrames, clip.frames))
  {
    reason = "the frame count must be 1 to 400";
    return false;
  }
  if (!ClipListNumber(time, 1, 1000, clip.frameTime))
  {
    reason = "the time per frame must be 1 to 1000 ms";
    return false;
  }
  if (!IsClipKind(clip.kind))
  {
    reason = "unknown kind '" + clip.kind + "'";
    return false;
  }
  return true;
}
}

std::string SClipSpec::Text(const std::string& key, const std::string& fallback) const
{
  auto it = args.find(key);
  return it != args.end() ? it->second : fallback;
}

// Only an absent key gives the fallback. A value that does not start with a number gives 0, and
// "12px" gives 12.
int SClipSpec::Number(const std::string& key, int fallback) const
{
  auto it = args.find(key);
  return it != args.end() ? std::atoi(it->second.c_str()) : fallback;
}

bool ParseClipLine(const std::string& text, SClipSpec& clip, std::string& reason)
{
  clip = SClipSpec();
  const std::size_t bar = text.find('|');
  if (bar != std::string::npos)
    clip.sound = text.substr(bar + 1);
  // Without a bar the position is npos, and substr then takes the whole line.
  std::istringstream words(text.substr(0, bar));
  words >> clip.name;
  if (!ClipListName(clip.name))
  {
    reason = "the name must be 1 to 8 characters of A-Z, 0-9 and _";
    return false;
  }
  if (!ClipListSizes(words, clip, reason))
    return false;
  std::string pair;
  while (words >> pair)
  {
    // The split is at the first equals sign, so "a=b=c" gives the key "a" and the value "b=c".
    // "a=" is a valid empty value; "=b" and a repeated key are refused.
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos || equals == 0 ||
        !clip.args.emplace(pair.substr(0, equals), pair.substr(equals + 1)).second)
    {
      reason = "'" + pair + "' is not one key=value";
      return false;
    }
  }
  return true;
}

bool ReadClipList(const std::string& path, std::vector<SClipSpec>& clips, std::string& error)
{
  clips.clear();
  return ForEachListLine(
      path,
      [&](const std::string& text, std::string& reason)
      {
        SClipSpec clip;
        if (!ParseClipLine(text, clip, reason))
          return false;
        // Names become file and record names, so a repeated one would claim the same file.
        for (const SClipSpec& before : clips)
          if (before.name == clip.name)
          {
            reason = "'" + clip.name + "' is listed twice";
            return false;
          }
        clips.push_back(std::move(clip));
        return true;
      },
      error);
}
