#pragma once

#include "Content/Art/PngFiles.h"

#include <cstdint>
#include <string>
#include <vector>

class CPalette;

// Our menu clips, videos and battle clips from a clip list
// (Content/Media/ClipList.h): each clip painted frame by frame
// (Content/Art/ClipPainter.h, Content/Art/BattleClipPainter.h), mapped to
// the master palette and written as "<folder>/<NAME>.smk" by our Smacker
// encoder, with its sound if the list gives one. Transparent clips keep the
// clips' key colour in their top-left pixel and in every hole. Clips are
// painted side by side on a few threads; with records, clips whose lines
// differ only in their names are painted once.
struct SClipBuild
{
  std::string palette; // the master palette (JASC-PAL)
  std::string list;
  std::string folder;
  // A contact sheet of every clip's frames (PNG), for review; a list of more
  // than kClipSheetRows clips gets sheets "<sheet>-01.png", "-02" ... of
  // that many rows each instead.
  std::string sheet;
  // When set, a list of the written files for kydbpack --files, each under
  // its record name "<NAME>.SMK".
  std::string records;
  // Where the figures of the battle clips' units are imported from
  // (CClipFigures); empty or "-" draws stand-ins.
  std::string artRoot;
};

constexpr int kClipSheetRows = 64;

bool BuildClips(const SClipBuild& build, std::string& error);

// The palette index of the clips' transparent key.
constexpr int kClipKeyIndex = 10;

// What the clip builders share: the master palette as the encoder takes it,
// painted frames mapped to it, the movie file and the contact sheets.
struct SClipPalette
{
  uint8_t screen[1024] = {}; // the palette file's entries, four bytes each
  std::vector<uint8_t> rgb;  // the same as the movie's 768 bytes
};
bool ReadClipPalette(const std::string& path, SClipPalette& palette, std::string& error);

// A painted frame as palette indices; transparent clips keep the key in
// every hole and in their top-left pixel, the others colour 0.
std::vector<uint8_t> ClipFrameIndices(const SRgbaPicture& picture, const CPalette& palette, bool transparent);

// The frames (all of the given size) encoded as "<path>" with our Smacker
// encoder, without sound.
bool WriteClipMovie(const std::string& path, const std::vector<std::vector<uint8_t>>& frames, int width,
                    int height, int frameTime, const SClipPalette& palette, std::string& error);

// A contact sheet: one row a clip, its label and up to nine of its frames.
struct SClipSheetRow
{
  std::string label;
  std::vector<SRgbaPicture> thumbs;
};
// Keeps frame `frame` of `frames` on the row when it is one the sheet shows.
void AddSheetFrame(SClipSheetRow& row, const SRgbaPicture& picture, int frame, int frames);
bool WriteClipSheet(const std::string& path, const std::vector<SClipSheetRow>& rows, std::string& error);
