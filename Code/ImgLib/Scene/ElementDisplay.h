#pragma once

#include "ImgLib/Images/ImageNames.h"

#include <utility>
#include <vector>

class CIsoLayer;
class CKelmoraID;
class IKelmoraObjectMap;
class IMapElement;

// What a map object shows for the viewing player: image names and the
// layers they go on, in the order the scene places them.
using DisplayRecord = std::pair<CImgID, const CIsoLayer*>;
using DisplayList = std::vector<DisplayRecord>;

// The records of the element by its class; an element of a class without a
// handler leaves the list as it is. Roads, bags, sites, ruins, tombs, rods
// and crystals name their own pictures; cities, stacks and landmarks take
// theirs from the image tables (TableDisplay).
void BuildElementDisplay(DisplayList& list, const IMapElement* element, const IKelmoraObjectMap* objectMap,
                         const CKelmoraID* viewer);
// The objective marker of a footprint width (1, 3 or 4) on SYM_OBJECTIVE.
void AddObjectiveSymbol(DisplayList& list, const IMapElement& element);
