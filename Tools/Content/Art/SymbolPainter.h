#pragma once

#include "Content/Art/ImageDbBuilder.h"

#include <string>
#include <vector>

class CMasterPalette;

// The drawn pictures of the symbol set ("kelmora.dbi") beside the lord
// portraits: the cursors with their hot spots, the race logos, the frames
// around faces and buildings, the leader ability icons, the towns of each
// race and level, and the pictures of a captured village and of a noble
// action's result that the image tables name.
struct SSymbolNames
{
  // The names of the liberation table (a captured village's picture).
  std::vector<std::string> villages;
  // The names of the noble action table.
  std::vector<std::string> nobleActions;
};

// Reads the two tables' sources (Content/ImgData ILib.csv and IACTION.csv).
bool ReadSymbolNames(const std::string& villages, const std::string& nobleActions, SSymbolNames& names,
                     std::string& error);

void PaintSymbols(CMasterPalette& palette, const SSymbolNames& names, std::vector<SNamedPicture>& out);
