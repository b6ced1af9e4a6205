#pragma once

#include <string>
#include <vector>

// Whether the installation holds every clip, video and sound that our clip
// lists, the campaign tables and the image tables name, and whether each
// opens as what it should be: the map's and the spells' clips
// (Content/Media/MapClipList.h) with their frame counts and sizes too.
// Findings are what is missing or wrong; the clip container not made yet
// (the battle clips) is listed as waiting, with the count of clips its table
// names.
struct SMediaCheck
{
  // The installation tree, its data folders named as the build names them
  // (Interf, Video, Briefing, Campaign, Imgdata, Globals, Imgs2, Sounds1,
  // Sounds2, Music).
  std::string root;
  // The clip lists: menus.txt (into Interf/menus.ff), capital.txt (into
  // Imgs2/capital.ff), videos.txt (Video) and briefings.txt (Briefing).
  std::string clips;
};

struct SMediaReport
{
  std::vector<std::string> findings;
  std::vector<std::string> waiting;
};

SMediaReport CheckMedia(const SMediaCheck& check);
