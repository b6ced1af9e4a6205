#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Whether every campaign chapter's clips show a picture of their own: the
// last frame (the one the screens hold) of each briefing, victory and defeat
// video that the campaign table (Campaign/CScen.dbf) names, read from the
// briefing folder, is set against the same kind of clip of every other
// chapter. Two pictures count as one when they differ in fewer than
// kClipAlikeShare of their pixels: a numeral or a flicker does not make a
// scene of its own. A video named by several rows (the skirmishes' shared
// ones) counts once. Findings name both videos; a video that is missing or
// does not open is the media check's finding and is passed over here.
void CheckChapterClips(const std::string& root, std::vector<std::string>& findings);

constexpr double kClipAlikeShare = 0.2;

// A frame as red, green and blue bytes, row by row.
struct SClipPicture
{
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// The share (0 .. 1) of the pixels whose colours differ noticeably between
// two pictures; 1 when their sizes differ.
double ClipPictureDifference(const SClipPicture& a, const SClipPicture& b);
