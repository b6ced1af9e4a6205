#pragma once

#include "Content/Art/UnitArtList.h"

#include <map>
#include <string>
#include <vector>

class CUnitPainter;

// A lord's portrait is his own: no unit's face shows his person, and no
// other lord's portrait does. The pictures are compared as they are drawn
// (PictureLikeness.h: outlines and brightness at the face's size, turned
// either way, whatever their colours), not by the names of their art.
// Drawn placeholders (a painter without art) all look alike and are not
// compared. False with every lord that shows another's person named.
bool CheckLordPortraits(CUnitPainter& painter, const std::vector<SUnitArt>& rows,
                        const std::map<std::string, char>& races, const std::vector<SLordArt>& lords,
                        std::string& error);
