/*
 * The start-up steps that load a resource and install it for the program. The usual pattern is to
 * build the path, load, and on failure pass a text to Failed, which logs it and gives the false to
 * return. Order matters between steps: the dialog scripts and the interface need the fonts, and
 * the iso images are given the terrain tiles as they are at that moment. Steps that take a
 * CStartupPictures use what was read ahead; their folder versions make an empty one, so the same
 * code reads on the spot.
 */
#include "App/Startup/StartupLoaders.h"

#include "App/GameLog.h"
#include "App/Startup/CStartupPictures.h"
#include "App/Startup/LoadInterfText.h"
#include "App/Startup/StartupErrors.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Random.h"
#include "Base/Settings/SettingsPaths.h"
#include "Data/Campaigns/CampaignList.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Palette/CPaletteCycling.h"
#include "Engine/Sound/CSoundSystemSample.h"
#include "Engine/Sound/CSoundSystemStream.h"
#include "Engine/Text/CFormattedText.h"
#include "ImgLib/CKelFonts.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Overlays/CToolTip.h"
#include "Interface/Texts/InterfText.h"
#include "Sound/BattleSounds.h"
#include "Sound/CKelMusic.h"
#include "Sound/KelSound.h"

#include <cstdio>

namespace
{
// The result is always false, so a step can end in "ok || Failed(...)".
bool Failed(const std::string& text, bool show)
{
  LogError(text.c_str(), show);
  return false;
}

std::string Format(const char* format, const std::string& path)
{
  char text[1024];
  // The format must hold exactly one %s; a text longer than 1023 characters is cut.
  std::snprintf(text, sizeof text, format, path.c_str());
  return text;
}
}

bool LoadFonts(const char* folder, bool show)
{
  if (!CKelFonts::Load(folder))
    return Failed("Unable to load fonts", show);
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  // The formatted text takes its six fonts from the loaded set, so this can only follow a
  // successful load.
  if (!CFormattedText::Init(fonts->GetSmall(), fonts->GetMedium(), fonts->GetNormal(), fonts->GetLarge(),
                            fonts->GetVLarge(), fonts->GetMedBold()))
    return Failed("Unable to initialize formatted text", show);
  return true;
}

bool LoadTextTable(const char* file, const char* folder, std::int32_t language, bool show)
{
  const InterfTextLoadResult result = LoadInterfText(file, folder, language, GetLog());
  // The message may be empty, as when the texts are already installed; the step then fails with an
  // empty log text.
  return result.ok || Failed(result.message.c_str(), show);
}

bool LoadImageDbWithRemap(SmartPtr<ImageDb>& database, SmartPtr<ImageStore>& store,
                          const SmartPtr<CMemPool>& pool, const char* folder, const char* file, bool show)
{
  const std::string path = ComposePath(folder, file);
  SmartPtr<ImageDb> opened(new ImageDb(path.c_str()));
  if (!opened->IsOk())
  {
    char text[1024];
    std::snprintf(text, sizeof text, "ImageDB: Error loading dbi '%s'\n\t %s", path.c_str(),
                  opened->GetError().c_str());
    return Failed(text, show);
  }
  // The caller's database and store are replaced only once the new database is known to be good;
  // after a failure they are unchanged.
  database = opened;
  store.Reset(new ImageStore(database, pool));
  return true;
}

bool LoadDialogScripts(std::unique_ptr<CAutoDialog>& owner, ImageStore* images, const char* folder,
                       const char* name, bool show)
{
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  // Scripts already loaded, or fonts not yet loaded, fail without a log line.
  if (owner || !fonts)
    return false;
  const std::string path = ComposePath(folder, std::string(name) + ".dlg");
  auto dialogs = std::make_unique<CAutoDialog>(images, fonts->GetNormal(), show, GetLog());
  if (!dialogs->LoadFile(path.c_str()))
    return Failed(Format("AutoDlg: Error loading script '%s'", path), show);
  // Handed over only after the script has loaded, so a failed load leaves the owner empty and the
  // step can be tried again.
  owner = std::move(dialogs);
  return true;
}

bool LoadPalCycling(const std::uint8_t* palette, const char* folder, const char* file, bool on, bool show)
{
  // Switched off is a success: the file is not touched.
  if (!on)
    return true;
  const std::string path = ComposePath(folder, file);
  SetPaletteCyclingInterval(100);
  SmartPtr<CPaletteCycling> cycling = CPaletteCycling::Get();
  if (!cycling)
    return Failed(Format("PalCycling: Error loading file '%s'", path), show);
  cycling->SetPalette(palette);
  return cycling->Load(path.c_str()) || Failed(Format("PalCycling: Error loading file '%s'", path), show);
}

bool InitInterface(bool show)
{
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  // The fonts and the interface manager are required, and without them the step fails silently;
  // the tool tip and the cursor below are set up only if they exist.
  if (!fonts || !CInterfManager::Get())
    return false;
  if (SmartPtr<CToolTip> toolTip = CToolTip::Get())
  {
    toolTip->SetFont(fonts->GetNormal());
    toolTip->Enable(true);
  }
  if (SmartPtr<CCursor> cursor = CCursor::Get())
    cursor->SetVisible(true);
  (void)show;
  return true;
}

bool InitSounds(const char* folder, const char* file, bool show)
{
  const std::string path = ComposePath(folder, file);
  // The sample system is asked for first; without it the sound file is not opened, and the same
  // text is reported.
  if (!CSoundSystemSample::Get() || !KelSound::Create(path.c_str(), GetLog()))
    return Failed(Format("Failed to initialize sounds.\nFile %s", path), show);
  return true;
}

bool InitBattleSounds(const char* folder, const char* file, bool show)
{
  const std::string path = ComposePath(folder, file);
  if (!BattleSounds::Create(path.c_str(), GetLog()))
    return Failed(Format("Failed to initialize battle sounds.\nFile %s", path), show);
  return true;
}

bool InitMusic(const char* folder, bool on, std::int32_t volume, bool show)
{
  SmartPtr<CSoundSystemStream> streams = CSoundSystemStream::Get();
  if (!streams || !CKelMusic::Create(folder, GetLog()))
    return Failed("Failed to initialize music", show);
  // Music that is switched off is still created, only with its streams disabled, so a failure here
  // is reported in either case.
  streams->Enable(on);
  streams->SetVolume(volume);
  return true;
}

void InitRandomSeed(bool on, std::uint32_t time)
{
  // When off, the generator is left as it is and the time is not used.
  if (on)
    SeedRandom(time);
}

bool LoadTileDbi(const char* folder, const char* file, bool show)
{
  return ReportTileDbi(TileDBI::Load(ComposePath(folder, file).c_str()), show);
}

// Kept apart from the load so that tiles loaded on the worker's thread can be reported from the
// start-up's own.
bool ReportTileDbi(const ImgLoadResult& result, bool show)
{
  return result.ok || Failed(result.message, show);
}

bool LoadIsoImages(SmartPtr<ImageStore>& store, const char* imgs1, const char* imgs2, bool shadow, bool show)
{
  // The tables' folder is left empty because only the iso piece is taken from this object.
  CStartupPictures pictures(imgs1, imgs2, "");
  return LoadIsoImages(store, pictures, shadow, show);
}

bool LoadIsoImages(SmartPtr<ImageStore>& store, CStartupPictures& pictures, bool shadow, bool show)
{
  SetShadowEnabled(shadow);
  const CStartupPictures::SIso iso = pictures.TakeIso();
  // Checked before the store and the old table are touched, so a database that does not open
  // leaves both in place.
  if (!iso.pictures->IsOk())
    return Failed("ImageDB: Error loading dbi '" + iso.path + "'\n\t " + iso.pictures->GetError().c_str(),
                  show);
  store.Reset(new ImageStore(iso.pictures, ImgLibPools::Get(ImgLibPools::kIsoImages)));
  // The old table is dropped before the new one loads; if that load fails, the caller's store has
  // already been replaced.
  KelmoraIso::Release();
  return KelmoraIso::Load(GetLog(), iso.clips, iso.spells, store, TileDBI::Get()) ||
         Failed("KelmoraIso: the iso image table does not load", show);
}

bool LoadSymbolImages(const char* imgs1, bool show)
{
  CStartupPictures pictures(imgs1, "", "");
  return LoadSymbolImages(pictures, show);
}

bool LoadSymbolImages(CStartupPictures& pictures, bool show)
{
  // The symbols are not checked here: Install judges what it is given, and its result carries the
  // error text.
  const ImgLoadResult result = KelSymbols::Install(pictures.TakeSymbols(), GetLog());
  return result.ok || Failed(result.message, show);
}

bool LoadIconImages(const char* imgs1, const std::uint8_t* palette, bool show)
{
  const ImgLoadResult result = KelmoraIconImgs::Load(imgs1, "icons.dbi", palette, GetLog());
  return result.ok || Failed(result.message, show);
}

bool LoadUnitImages(const char* imgs1, const char* imgs2, bool show)
{
  const ImgLoadResult result =
      CKelUnitImgs::Load(imgs1, imgs2, "unit.dbi", "battle.dbi", "battle.ff", GetLog());
  if (result.ok)
    return true;
  // Without the clip container the battles show faces and backgrounds but
  // no clips: the game goes on.
  if (result.message.empty())
  {
    WriteLog(Format("CKelUnitImgs: no battle clips in '%s'", ComposePath(imgs2, "battle.ff")).c_str());
    return true;
  }
  return Failed(result.message.c_str(), show);
}

bool LoadImgDataTables(const char* folder, bool show)
{
  CStartupPictures pictures("", "", folder);
  return LoadImgDataTables(pictures, show);
}

bool LoadImgDataTables(CStartupPictures& pictures, bool show)
{
  // A second load reads nothing, as ImgData::Load.
  if (ImgData::Get())
    return true;
  SmartPtr<ImgData> tables;
  const ImgLoadResult result = pictures.TakeTables(tables);
  if (!result.ok)
    return Failed(result.message, show);
  // Installed only after a good result, so a failed read leaves the program without tables and a
  // later call tries again.
  ImgData::Install(tables);
  return true;
}

bool LoadCampaigns(const char* folder, bool show)
{
  // Held by this function so that the environment lasts for the whole load.
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment("Kelmora"));
  const CampaignLoadResult result = LoadCampaignList(folder, environment.Get());
  return result.success || Failed(result.message.c_str(), show);
}
