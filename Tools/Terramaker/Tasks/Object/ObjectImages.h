#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"

#include <memory>
#include <string>

class IKelmoraObjectMap;
class ITransImage;

namespace terramaker
{
// The map pictures of the objects the tools place, from the image tables;
// empty without the tables or an entry.

// A bag's picture drawn at random from the bag table.
std::string RandomBagImage();
std::string VillageImage();
// The first ruin entry's pictures, whole and looted.
std::string RuinImage(bool looted);
// The first picture of the site table for the category.
std::string SiteImage(const LSiteCategory& kind);
// The stack of the leader type standing at facing 0.
std::string StackImage(const CKelmoraID& leaderType, int facing = 0);
std::string CapitalImage(const LRaceCategory& race);
std::string LandmarkImage(const CKelmoraID& landmarkType);
std::string CrystalImage(const LResourceType& resource);
// The picture the object shows on the map, as the move tool's cursor.
std::string ObjectImage(const IKelmoraObjectMap* map, const CKelmoraID& id);
// A map picture by name: a still of the map's pictures, or the first frame
// of a map clip (the coloured crystals are clips); null when neither has it.
std::unique_ptr<ITransImage> LoadObjectPicture(const char* name);
}
