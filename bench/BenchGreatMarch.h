#pragma once
// The 96-cell sample "greatmarch" of the built tree with the map's images,
// where the map benchmarks start: the terrain tiles, the layer tables, the
// iso and minimap image stores and the map's clips, then the scenario; the
// iso engine and the minimap are made apart, once the benchmark has set
// what the scene depends on (a lord's fog, for one).

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "BenchGameData.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"

#include <memory>
#include <string>

struct SBenchGreatMarch
{
  static constexpr int kSide = 96;
  std::unique_ptr<CKelmoraScenarioMap> scenario;
  SmartPtr<ImageStore> isoImages, minimapImages;
};

// Which layer tables to load: all image tables of the game, or the iso
// layers alone (enough for terrain, overlays and fog).
enum class BenchImageTables
{
  kAll,
  kIsoLayers
};

inline bool LoadBenchImageTables(const std::filesystem::path& root, BenchImageTables tables)
{
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const std::string folder = (root / "Imgdata").string();
  if (tables == BenchImageTables::kIsoLayers)
  {
    LIsoLayer::Load(folder.c_str(), environment.Get());
    return true;
  }
  return ImgData::Load(folder.c_str(), environment.Get()).ok;
}

// Loads the images and streams the scenario in; false when the built tree
// lacks any of them.
inline bool LoadBenchGreatMarch(SBenchGreatMarch& world, BenchImageTables tables)
{
  const std::filesystem::path root = BenchRoot();
  ImgLibPools::Create();
  if (!TileDBI::Load((root / "Imgs1" / "terrain.dbi").string().c_str()).ok ||
      !LoadBenchImageTables(root, tables))
    return false;
  SmartPtr<ImageDb> iso(new ImageDb((root / "Imgs1" / "iso.dbi").string().c_str()));
  SmartPtr<ImageDb> palmap(new ImageDb((root / "Imgs1" / "palmap.dbi").string().c_str()));
  if (!iso->IsOk() || !palmap->IsOk())
    return false;
  world.isoImages.Reset(new ImageStore(iso, ImgLibPools::Get(ImgLibPools::kIsoImages)));
  world.minimapImages.Reset(new ImageStore(palmap, ImgLibPools::Get(ImgLibPools::kSpare)));
  SmartPtr<CNamedRecordIndex> clips(new CNamedRecordIndex((root / "Imgs2" / "iso.ff").string().c_str()));
  if (!KelmoraIso::Load(nullptr, clips, clips, world.isoImages, TileDBI::Get()))
    return false;
  static const CKelmoraID id("S203SC0000");
  world.scenario = std::make_unique<CKelmoraScenarioMap>(id);
  const std::string path = (root / "Exports" / "greatmarch.sg").string();
  CKelStreamEnvFile env(path.c_str(), &id);
  return world.scenario->Stream(&env);
}

// The iso engine over the map's cells and the minimap beside it.
inline bool CreateBenchMapEngines(const SBenchGreatMarch& world)
{
  return CIsoEngine::Create(SBenchGreatMarch::kSide,
                            SmartPtr<C2DImage>(KelmoraIso::Get()->GetTile("WAW0000"))) &&
         CPalMap::Load(CIsoEngine::Get(), SBenchGreatMarch::kSide, world.minimapImages.Get());
}
