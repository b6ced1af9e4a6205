#pragma once

#include <map>
#include <string>
#include <vector>

// One clip or video of a clip list (Content/Clips/*.txt): a line
//   <NAME> <width> <height> <frames> <ms per frame> <kind> [key=value ...]
//   [| <sound description>]
// The name has 1 to 8 characters of A-Z, 0-9 and "_" (the record "<NAME>.SMK"
// of a named-record file, the file "<NAME>.smk" of a video folder); sides are
// multiples of 4 up to 640 x 480; the kind is one that the clip painter
// draws; the sound, if any, is one of wavmake's descriptions and goes on the
// movie's first track.
struct SClipSpec
{
  std::string name;
  int width = 0;
  int height = 0;
  int frames = 0;
  int frameTime = 0;
  std::string kind;
  std::map<std::string, std::string> args;
  std::string sound;

  // The argument as text or number, or the fallback when absent.
  std::string Text(const std::string& key, const std::string& fallback = "") const;
  int Number(const std::string& key, int fallback = 0) const;
};

constexpr int kClipMaxWidth = 640;
constexpr int kClipMaxHeight = 480;
constexpr int kClipMaxFrames = 400;

// Reads a list; errors read "list:line: reason".
bool ReadClipList(const std::string& path, std::vector<SClipSpec>& clips, std::string& error);
// Reads one line of a list (without its line end).
bool ParseClipLine(const std::string& text, SClipSpec& clip, std::string& reason);
