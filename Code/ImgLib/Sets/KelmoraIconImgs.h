#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Engine/Images/CImageProxy.h"
#include "ImgLib/Images/ImgLoadResult.h"

#include <cstdint>
#include <string>
#include <vector>

class CFortification;
class CImageRleProxy;
class CLogFile;
class IItem;
class IKelmoraObjectMap;
class ITransImage;
class ImageDb;
class ImageStore;

// The icons of "icons.dbi": spells (also faded), items, buildings, cities
// and the walls of cities in battle. Lists receive new pictures that the
// caller owns; a missing icon is a null entry and one line of the sink.
class KelmoraIconImgs
{
public:
  using ImageList = std::vector<ITransImage*>;

  // Installs a new set (with its fade table from the 256 screen-order
  // entries) even when the database does not open; then its error text.
  static ImgLoadResult Load(const char* folder, const char* fileName, const uint8_t* palette,
                            CLogFile* errorSink);
  static SmartPtr<KelmoraIconImgs> Get();
  static void Destroy();

  ~KelmoraIconImgs();
  KelmoraIconImgs(const KelmoraIconImgs&) = delete;
  KelmoraIconImgs& operator=(const KelmoraIconImgs&) = delete;

  void GetSpellIcon(ImageList& list, const CKelmoraID& spell);
  void GetSpellIconFaded(ImageList& list, const CKelmoraID& spell);
  // Nothing for an item type the game data lacks.
  void GetItemIcon(ImageList& list, const CKelmoraID& itemType);
  void GetItemIconOf(ImageList& list, const IItem* item);
  void GetBuildingIcon(ImageList& list, const CKelmoraID& building);
  CImageProxy GetBuildingIconRef(const CKelmoraID& building);
  // A capital by its owner's race, a village by its level.
  void GetCityIcon(ImageList& list, const CFortification& city, const IKelmoraObjectMap* objectMap);
  // Appends "ICNSY001" without emptying the list.
  void GetSymbolIcon(ImageList& list);
  // "CITYWAL" + (n + 1); null for a name that would not fit its field.
  CImageRleProxy* GetCityWallIcon(int n);
  CImageRleProxy* GetCapitalWallIcon();

  const uint8_t* GetFadeTable() const { return m_fade; }

private:
  explicit KelmoraIconImgs(const uint8_t* palette);
  // The icon, faded or not; owner names the object in the missing line
  // ("" for none).
  ITransImage* Icon(const char* name, const std::string& owner, bool faded);

  SmartPtr<ImageDb> m_db;
  SmartPtr<ImageStore> m_images;
  uint8_t m_fade[256] = {};
  CLogFile* m_errors = nullptr;
};
