#pragma once

#include <string>

// The strategic map's clips (Content/Media/MapClipList.h) in one run: the
// walks painted from the still figures of the installation's iso.dbi, the
// rest drawn, each mapped to the master palette and written by our Smacker
// encoder as "<work>/iso/<NAME>.smk" or "<work>/spells/<NAME>.smk", with the
// lists "<work>/iso.list" and "<work>/spells.list" for kydbpack --files;
// contact sheets "<sheets>/iso.png" and "<sheets>/spells.png".
struct SMapClipBuild
{
  std::string palette; // the master palette (JASC-PAL)
  std::string root;    // the installation: Imgs1/iso.dbi and the tables
  std::string work;
  std::string sheets;
};

bool BuildMapClips(const SMapClipBuild& build, std::string& error);
