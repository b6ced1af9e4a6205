#pragma once

#include <string>

// Our menu clips and videos from a clip list (Content/Media/ClipList.h):
// each clip painted frame by frame (Content/Art/ClipPainter.h), mapped to
// the master palette and written as "<folder>/<NAME>.smk" by our Smacker
// encoder, with its sound if the list gives one. Transparent clips keep the
// clips' key colour in their top-left pixel and in every hole.
struct SClipBuild
{
  std::string palette; // the master palette (JASC-PAL)
  std::string list;
  std::string folder;
  // A contact sheet of every clip's frames (PNG), for review.
  std::string sheet;
  // When set, a list of the written files for kydbpack --files, each under
  // its record name "<NAME>.SMK".
  std::string records;
};

bool BuildClips(const SClipBuild& build, std::string& error);

// The palette index of the clips' transparent key.
constexpr int kClipKeyIndex = 10;
