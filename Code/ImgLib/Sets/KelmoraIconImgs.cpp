/*
 * Finds the icons of spells, items, buildings, cities and walls in one shared set. A lookup first
 * gets a picture name, from the loaded tables, the global item list or a fixed name, then passes
 * it to Icon, which makes the picture, plain or faded, or reports it missing. Results mostly go
 * into a caller's list, where a null entry marks an icon that could not be made. Load installs the
 * set, and the palette given to it fixes the table used for fading.
 */
#include "ImgLib/Sets/KelmoraIconImgs.h"

#include "Base/CLogFile.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Shell/CGlobalServices.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Races/TRaceType.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/CImageRleProxyFade.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Palette/PaletteFunctions.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Sets/SetFiles.h"
#include "ImgLib/Tables/BuildingImg.h"
#include "ImgLib/Tables/IdTableCheck.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/SpellImg.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"

#include <cstdio>
#include <cstring>

namespace
{
SmartPtr<KelmoraIconImgs> g_icons;
// Faded icons: 70 of 100 steps towards this grey-green (blue, green, red).
constexpr uint8_t kFadeBgr[3] = {57, 66, 57};
constexpr unsigned kFadeStep = 70;
constexpr unsigned kFadeSteps = 100;

// Gives an empty name when the picture tables are not loaded, which the callers treat as a spell
// without an icon.
std::string SpellIconName(const CKelmoraID& spell)
{
  const SmartPtr<ImgData> tables = ImgData::Get();
  return tables ? tables->GetSpells().GetIconName(spell) : "";
}

std::string BuildingIconName(const CKelmoraID& building)
{
  const SmartPtr<ImgData> tables = ImgData::Get();
  // The name can be null, from absent tables or from the lookup; it is turned into an empty string
  // because std::string must not be built from null.
  const char* name = tables ? tables->GetBuildings().GetIconName(building) : nullptr;
  return name != nullptr ? name : "";
}

const char* CapitalIconName(const LRaceCategory* race)
{
  if (race == nullptr)
    return "";
  if (*race == LRaceCategory::L_HUMAN)
    return "CITYHU";
  if (*race == LRaceCategory::L_HERETIC)
    return "CITYHE";
  if (*race == LRaceCategory::L_UNDEAD)
    return "CITYUN";
  if (*race == LRaceCategory::L_DWARF)
    return "CITYDW";
  return "";
}
}

ImgLoadResult KelmoraIconImgs::Load(const char* folder, const char* fileName, const uint8_t* palette,
                                    CLogFile* errorSink)
{
  SmartPtr<KelmoraIconImgs> set(new KelmoraIconImgs(palette));
  const bool first = !g_icons;
  // The new set replaces the old one before the database is opened. If opening fails, the set
  // stays installed without a store, and its lookups give no pictures.
  g_icons = set;
  if (first)
    CGlobalServices::Started("KelmoraIconImgs", &KelmoraIconImgs::Destroy);
  // Set before the open, so that a set whose database failed can still report missing icons.
  set->m_errors = errorSink;
  set->m_db.Reset(new ImageDb(SetFiles::Join(folder, fileName).c_str()));
  if (!set->m_db->IsOk())
    return {false, set->m_db->GetError().c_str()};
  set->m_images.Reset(new ImageStore(set->m_db, ImgLibPools::Get(ImgLibPools::kInterface)));
  return {true, ""};
}

SmartPtr<KelmoraIconImgs> KelmoraIconImgs::Get()
{
  return g_icons;
}

void KelmoraIconImgs::Destroy()
{
  g_icons.Reset();
}

KelmoraIconImgs::KelmoraIconImgs(const uint8_t* palette)
{
  if (palette == nullptr)
  {
    // Without a palette each index maps to itself, so faded icons keep their plain colours.
    for (int i = 0; i < 256; ++i)
      m_fade[i] = static_cast<uint8_t>(i);
    return;
  }
  uint8_t faded[1024];
  // The faded palette is only a step on the way: the remap table is built from it and the
  // original, and m_fade alone is kept.
  BuildFadedPalette(faded, palette, kFadeBgr, kFadeStep, kFadeSteps);
  BuildRemapTable(m_fade, palette, faded);
}

KelmoraIconImgs::~KelmoraIconImgs() = default;

ITransImage* KelmoraIconImgs::Icon(const char* name, const std::string& owner, bool faded)
{
  // Tests the store first, because a set whose database did not open has none. The owner text
  // serves only the error line, as in "Missing image 'CITY3' for" followed by the id.
  const CImageProxy image = m_images && name != nullptr ? m_images->GetImage(name) : CImageProxy();
  if (!image.IsEmpty())
    return faded ? new CImageRleProxyFade(image, m_fade) : new CImageRleProxy(image);
  if (m_errors != nullptr)
  {
    std::string line = std::string("KelmoraIconImgs: Missing image '") + (name != nullptr ? name : "") + "'";
    if (!owner.empty())
      line += " for '" + owner + "'";
    m_errors->WriteLine(line.c_str());
  }
  return nullptr;
}

void KelmoraIconImgs::GetSpellIcon(ImageList& list, const CKelmoraID& spell)
{
  list.clear();
  const std::string name = SpellIconName(spell);
  // A spell without an icon name leaves the list empty, while a name whose picture is missing
  // leaves one null entry.
  if (!name.empty())
    list.push_back(Icon(name.c_str(), IdText(spell), false));
}

void KelmoraIconImgs::GetSpellIconFaded(ImageList& list, const CKelmoraID& spell)
{
  list.clear();
  const std::string name = SpellIconName(spell);
  if (!name.empty())
    list.push_back(Icon(name.c_str(), IdText(spell), true));
}

void KelmoraIconImgs::GetItemIcon(ImageList& list, const CKelmoraID& itemType)
{
  list.clear();
  // Global data, item list and item may each be absent; the list then stays empty and nothing is
  // reported.
  const CGlobalData* global = CGlobalData::Get();
  const TItemTypeList* items = global != nullptr ? global->GetItemTypes() : nullptr;
  const IItem* item = items != nullptr ? items->Find(itemType) : nullptr;
  if (item != nullptr)
    list.push_back(Icon(item->GetImageId(), IdText(itemType), false));
}

void KelmoraIconImgs::GetItemIconOf(ImageList& list, const IItem* item)
{
  // With a null item or id the list is not touched, so it keeps whatever it held before the call.
  if (item != nullptr && item->GetId() != nullptr)
    GetItemIcon(list, *item->GetId());
}

void KelmoraIconImgs::GetBuildingIcon(ImageList& list, const CKelmoraID& building)
{
  list.clear();
  const std::string name = BuildingIconName(building);
  // The list gets exactly one entry here, null when the building has no icon name or its picture
  // is missing.
  list.push_back(name.empty() ? nullptr : Icon(name.c_str(), IdText(building), false));
}

CImageProxy KelmoraIconImgs::GetBuildingIconRef(const CKelmoraID& building)
{
  const std::string name = BuildingIconName(building);
  // Bypasses Icon, so a missing picture gives an empty proxy and no line in the error sink.
  return m_images && !name.empty() ? m_images->GetImage(name.c_str()) : CImageProxy();
}

void KelmoraIconImgs::GetCityIcon(ImageList& list, const CFortification& city,
                                  const IKelmoraObjectMap* objectMap)
{
  list.clear();
  const char* name = "";
  // The kind of city is found by its class: capitals take their icon from the race, villages from
  // their size, and other kinds keep the empty name and add a null entry.
  if (dynamic_cast<const CCapital*>(&city) != nullptr)
  {
    const TRaceType* race = GetFortificationRaceType(&city, objectMap);
    name = CapitalIconName(race != nullptr ? &race->GetCategory() : nullptr);
  }
  else if (const auto* village = dynamic_cast<const CKelVillage*>(&city))
  {
    static const char* const kLevels[] = {"CITY1", "CITY2", "CITY3", "CITY4", "CITY5"};
    const int level = village->GetVillageSize();
    // Sizes count from 1 and the array from 0, so size 3 reads kLevels[2], "CITY3".
    name = level >= 1 && level <= 5 ? kLevels[level - 1] : "";
  }
  list.push_back(name[0] != 0 ? Icon(name, city.GetId() != nullptr ? IdText(*city.GetId()) : "", false)
                              : nullptr);
}

void KelmoraIconImgs::GetSymbolIcon(ImageList& list)
{
  // Adds to the list without clearing it, so earlier entries stay.
  list.push_back(Icon("ICNSY001", "", false));
}

CImageRleProxy* KelmoraIconImgs::GetCityWallIcon(int n)
{
  // The name lives in an 8-character field: a number that makes it longer
  // names no picture.
  char name[32];
  // Walls are numbered from 0 but named from 1: n = 0 gives "CITYWAL1", while n = 9 gives
  // "CITYWAL10", nine characters, and so null.
  const int length = std::snprintf(name, sizeof name, "CITYWAL%d", n + 1);
  if (length < 0 || length > 8)
    return nullptr;
  // The cast holds because Icon, asked for an unfaded picture, returns either a CImageRleProxy or
  // null. Passing true here would make it a different class.
  return static_cast<CImageRleProxy*>(Icon(name, "", false));
}

CImageRleProxy* KelmoraIconImgs::GetCapitalWallIcon()
{
  return static_cast<CImageRleProxy*>(Icon("CAPIWALL", "", false));
}
