/*
 * Finds the names of map pictures and loads a picture by its name. Most lookups take the shared
 * ImgData tables afresh on each call, hand the table's C string to ImageNameOrEmpty and return an
 * owned string that is empty when nothing is found. ObjectImage instead asks the scene code what
 * it would draw for an object already in the scenario. LoadObjectPicture takes such a name and
 * answers null for an empty one, so a failed lookup can be passed straight to it.
 */
#include "Terramaker/Tasks/Object/ObjectImages.h"

#include "Base/Random.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ImageStore.h"
#include "ImgLib/Images/ImageNames.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/MapObjectNames.h"
#include "ImgLib/Scene/ElementDisplay.h"
#include "ImgLib/Tables/BagImg.h"
#include "ImgLib/Tables/CapitalImg.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/LandmarkImg.h"
#include "ImgLib/Tables/RuinImg.h"
#include "ImgLib/Tables/SiteImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "ImgLib/Tables/TownImgTable.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/IMapElement.h"

namespace terramaker
{
namespace
{
std::string ImageNameOrEmpty(const char* name)
{
  // Building a std::string from a null pointer is undefined, so a missing name becomes an empty
  // string here.
  return name != nullptr ? name : "";
}
}

std::string RandomBagImage()
{
  SmartPtr<ImgData> tables = ImgData::Get();
  // An empty table returns here, so the draw below never gets a bound of zero.
  if (!tables || tables->GetBags().GetCount() <= 0)
  {
    return {};
  }
  const int count = tables->GetBags().GetCount();
  return ImageNameOrEmpty(
      tables->GetBags().GetName(static_cast<int>(RandomCrt(static_cast<unsigned>(count)))));
}

std::string VillageImage()
{
  SmartPtr<ImgData> tables = ImgData::Get();
  CImgID name;
  return tables ? ImageNameOrEmpty(tables->GetTowns().GetImage(name, 1)) : std::string();
}

std::string RuinImage(bool looted)
{
  SmartPtr<ImgData> tables = ImgData::Get();
  // In an entry, first is the whole picture's name and second the looted one's.
  const RuinImg::Entry* entry = tables ? tables->GetRuins().GetEntry(0) : nullptr;
  return entry != nullptr ? std::string(looted ? entry->second.c_str() : entry->first.c_str())
                          : std::string();
}

std::string SiteImage(const LSiteCategory& kind)
{
  SmartPtr<ImgData> tables = ImgData::Get();
  // Without tables the condition fails at once and the function ends at the empty result.
  for (int i = 0; tables && i < tables->GetSites().GetCount(); ++i)
  {
    const SiteImg::Entry* entry = tables->GetSites().GetEntry(i);
    if (entry != nullptr && entry->first == kind)
    {
      return entry->second.c_str();
    }
  }
  return {};
}

std::string StackImage(const CKelmoraID& leaderType, int facing)
{
  SmartPtr<ImgData> tables = ImgData::Get();
  CImgID name;
  return tables ? ImageNameOrEmpty(tables->GetStacks().GetStoppedImage(name, leaderType, facing))
                : std::string();
}

std::string CapitalImage(const LRaceCategory& race)
{
  SmartPtr<ImgData> tables = ImgData::Get();
  CImgID name;
  return tables ? ImageNameOrEmpty(tables->GetCapitals().GetImage(name, race)) : std::string();
}

std::string LandmarkImage(const CKelmoraID& landmarkType)
{
  SmartPtr<ImgData> tables = ImgData::Get();
  CImgID name;
  return tables ? ImageNameOrEmpty(tables->GetLandmarks().GetImage(name, landmarkType)) : std::string();
}

std::string CrystalImage(const LResourceType& resource)
{
  return ImageNameOrEmpty(GetCrystalImageName(resource));
}

std::string ObjectImage(const IKelmoraObjectMap* map, const CKelmoraID& id)
{
  const IMapElement* element = FindObjectAs<IMapElement>(map, &id);
  DisplayList list;
  if (element != nullptr)
  {
    BuildElementDisplay(list, element, map, nullptr);
  }
  // Only the first image of the display list is named; an object drawn from several images gives
  // just that one.
  return list.empty() ? std::string() : std::string(list.front().first.c_str());
}

std::unique_ptr<ITransImage> LoadObjectPicture(const char* name)
{
  SmartPtr<KelmoraIso> iso = KelmoraIso::Get();
  ImageStore* store = iso ? iso->GetImageStore() : nullptr;
  if (store == nullptr || name == nullptr || *name == 0)
  {
    return nullptr;
  }
  CImgID upper;
  SetImageNameUpper(upper, name);
  // The store is searched with the upper-case name, while the clip fallback below gets the name as
  // the caller wrote it.
  const CImageProxy still = store->GetImage(upper.c_str());
  if (!still.IsEmpty())
  {
    return std::make_unique<CImageRleProxy>(still);
  }
  // iso cannot be null here, because store is only non-null when it came from iso.
  return std::unique_ptr<ITransImage>(iso->CreateTransImage(name));
}
}
