#pragma once

#include "ImgLib/Images/ImageNames.h"

class CKelmoraID;
class IKelmoraObjectMap;
class LResourceType;

// The map images of tombs and crystals, built from the object itself.

// "GTBN0018" for a tomb on a water cell, else "GTBN0008"; the name is
// written into out and returned.
const char* GetTombImageName(CImgID& out, const IKelmoraObjectMap* objectMap, const CKelmoraID* tomb);
// By resource: gold "GCRN0008", red "ACRE0008", orange "ACRU0008", yellow
// "ACRH0008", white "ACRD0008" (the coloured ones are clips); null for
// another resource.
const char* GetCrystalImageName(const LResourceType& resource);
