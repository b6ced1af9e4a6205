#pragma once

#include "Base/Containers/SmartPtr.h"

#include <cstdint>
#include <memory>
#include <string>

class CAutoDialog;
class CMemPool;
class CStartupPictures;
class ImageDb;
class ImageStore;
struct ImgLoadResult;

// The start-up loaders: each loads one resource of a settings folder, logs
// its failure text (shown in a box when show is set) and answers whether it
// succeeded. The caller stops at the first failure.

// The six fonts and the formatted-text renderer over them.
bool LoadFonts(const char* folder, bool show);
bool LoadTextTable(const char* file, const char* folder, std::int32_t language, bool show);
// An image database and an image store over it in the pool.
bool LoadImageDbWithRemap(SmartPtr<ImageDb>& database, SmartPtr<ImageStore>& store,
                          const SmartPtr<CMemPool>& pool, const char* folder, const char* file, bool show);
// The dialog scripts "<folder>/<name>.dlg" over the images' store.
bool LoadDialogScripts(std::unique_ptr<CAutoDialog>& owner, ImageStore* images, const char* folder,
                       const char* name, bool show);
bool LoadPalCycling(const std::uint8_t* palette, const char* folder, const char* file, bool on, bool show);
// The interface manager with its tooltips and cursor; fails without fonts.
bool InitInterface(bool show);
bool InitSounds(const char* folder, const char* file, bool show);
bool InitBattleSounds(const char* folder, const char* file, bool show);
bool InitMusic(const char* folder, bool on, std::int32_t volume, bool show);
void InitRandomSeed(bool on, std::uint32_t time);
bool LoadTileDbi(const char* folder, const char* file, bool show);
// The terrain tiles' load answered elsewhere (TileDBI::Load), reported as
// LoadTileDbi reports it.
bool ReportTileDbi(const ImgLoadResult& result, bool show);
// The strategic map's pictures ("iso.dbi" of the first picture folder, the
// clip containers of the second) into the iso image table, and the symbol
// set ("kelmora.dbi": race logos, lord portraits, cursors). The map's
// objects cast shadows when shadow is set (the "Shadow" setting).
bool LoadIsoImages(SmartPtr<ImageStore>& store, const char* imgs1, const char* imgs2, bool shadow, bool show);
bool LoadSymbolImages(const char* imgs1, bool show);
// The same from the files read ahead (or read now when they were not).
bool LoadIsoImages(SmartPtr<ImageStore>& store, CStartupPictures& pictures, bool shadow, bool show);
bool LoadSymbolImages(CStartupPictures& pictures, bool show);
// The icon set ("icons.dbi": items, spells, buildings, cities, walls) with
// the interface images' palette, from which its faded icons are made.
bool LoadIconImages(const char* imgs1, const std::uint8_t* palette, bool show);
// Unit faces and battle pictures ("unit.dbi", "battle.dbi" of the first
// picture folder) and the battle clips ("battle.ff" of the second); a
// missing clip container is only logged.
bool LoadUnitImages(const char* imgs1, const char* imgs2, bool show);
bool LoadImgDataTables(const char* folder, bool show);
bool LoadImgDataTables(CStartupPictures& pictures, bool show);
bool LoadCampaigns(const char* folder, bool show);
