#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "ImgLib/Images/ImgLoadResult.h"
#include "Platform/Os/WinTypes.h"

#include <vector>

class CImageRleProxy;
class CInterfCursor;
class CKelVillage;
class CLogFile;
class ITransImage;
class IUsStackLeader;
class ImageDb;
class ImageStore;
class LLeaderAbility;
class LRaceCategory;

// The small pictures of "kelmora.dbi" that belong to no table: lord
// portraits, leader-ability icons, race logos, town and village pictures,
// frames, and the 36 mouse cursors with their hot spots.
class KelSymbols
{
public:
  static constexpr int kCursorCount = 36;

  // Installs the set only when the database opens; else its error text.
  static ImgLoadResult Load(const char* folder, const char* fileName, CLogFile* errorSink);
  // The same in two halves, for a database opened ahead on another thread:
  // Open reads the database (touching nothing shared), Install installs the
  // set over it as Load does.
  static SmartPtr<ImageDb> Open(const char* folder, const char* fileName);
  static ImgLoadResult Install(const SmartPtr<ImageDb>& db, CLogFile* errorSink);
  static SmartPtr<KelSymbols> Get();
  static void Destroy();

  ~KelSymbols();
  KelSymbols(const KelSymbols&) = delete;
  KelSymbols& operator=(const KelSymbols&) = delete;

  // New pictures, the caller's; null (with a line to the sink) when missing.
  CImageRleProxy* GetImage(const char* name);
  OwnerPtr<ITransImage> GetImageByName(const char* name);
  // Portrait 0..3 of a race's lords; null for another index or race.
  CImageRleProxy* GetLordFace(const LRaceCategory& race, int index);
  CImageRleProxy* GetLordFaceLarge(const LRaceCategory& race, int index);
  CImageRleProxy* GetLeaderAbilityIcon(const LLeaderAbility& ability);
  // Empties the vector (deleting its pictures), then the icons of the
  // leader's abilities, and "ABIL0005" for a leader that walks plain,
  // forest and water.
  static void FillLeaderAbilityIcons(const IUsStackLeader& leader, std::vector<ITransImage*>& icons);
  // Null outside 0..35.
  CImageRleProxy* GetCursorImage(int index);
  // A cursor of the row's picture at its hot spot (a 32 x 32 square of
  // index 255 when the picture is missing); null outside 0..35.
  CInterfCursor* CreateCursor(int index);
  // The row's name and hot spot; "" and (0, 0) outside 0..35.
  static const char* GetCursorName(int index);
  static POINT GetCursorHotSpot(int index);
  // "TW" + race letter + level (1..5); null for another level or race.
  CImageRleProxy* GetTownImage(const LRaceCategory& race, int level);
  CImageRleProxy* GetRaceLogo(const LRaceCategory& race);
  // The picture the village names; null when it names none.
  CImageRleProxy* GetVillageImage(const CKelVillage& village);

private:
  KelSymbols() = default;

  SmartPtr<ImageDb> m_db;
  SmartPtr<ImageStore> m_images;
  CLogFile* m_errors = nullptr;
  OwnerPtr<ITransImage> m_defaultCursor;
};
