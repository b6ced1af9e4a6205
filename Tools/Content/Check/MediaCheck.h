#pragma once

#include <string>
#include <vector>

// Whether the installation holds every clip, video and sound that our clip
// lists, the campaign tables and the image tables name, and whether each
// opens as what it should be: the map's and the spells' clips
// (Content/Media/MapClipList.h) with their frame counts and sizes too.
// The battle clips are held to the list the build writes, and every
// chapter's clips to a picture of their own (Content/Check/ChapterClipCheck.h).
// Findings are what is missing or wrong.
struct SMediaCheck
{
  // The installation tree, its data folders named as the build names them
  // (Interf, Video, Briefing, Campaign, Imgdata, Globals, Imgs2, Sounds1,
  // Sounds2, Music).
  std::string root;
  // The clip lists: menus.txt (into Interf/menus.ff), capital.txt (into
  // Imgs2/capital.ff), videos.txt (Video) and briefings.txt (Briefing).
  std::string clips;
  // The battle clip list the build writes (Content/BattleClips.cmake): every
  // clip in Imgs2/battle.ff with its frames and size, and every clip the unit
  // image table names there with more frames than the frame its targets
  // react on.
  std::string battle;
};

struct SMediaReport
{
  std::vector<std::string> findings;
};

SMediaReport CheckMedia(const SMediaCheck& check);

// A clip's or video's name as the containers and folders hold it: in
// capitals, whatever case a table writes it in.
std::string MediaName(std::string text);
