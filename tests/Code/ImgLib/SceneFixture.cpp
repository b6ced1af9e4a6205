/*
 * Builds a small working scene for the tests: pools, scenario, terrain tiles, layers, iso images,
 * engine and minimap, in that order, because later parts take earlier ones. The iso table is
 * loaded with the tiles, the engine is created with a tile from the iso table, and the minimap is
 * loaded with the engine. Fog, minimap and clip files are generated into the temporary folder
 * before they are opened. The destructor takes the parts down from the minimap back to the pools.
 */
#include "SceneFixture.h"

#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Minimap/MinimapMarks.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "ImgLibFixtures.h"
#include "Interface/CInterfManager.h"
#include "SampleScene.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <cstdio>

namespace imglibtest
{
SceneFixture::SceneFixture(const std::set<std::string>& omittedFog, bool withShell)
    : InterfaceFixture(withShell)
{
  ImgLibPools::Create();
  m_scenario = SampleScenario();
  // Without a scenario the engine and stores stay null, so tests assert m_scenario before they use
  // the scene.
  if (m_scenario == nullptr)
    return;
  m_player = HumanPlayer(*m_scenario);
  const std::string terrain = (zvtest::RootDir() / "Imgs1" / "terrain.dbi").string();
  const ImgLoadResult tiles = TileDBI::Load(terrain.c_str());
  EXPECT_TRUE(tiles.ok) << tiles.message;
  LIsoLayer::Reset();
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  LIsoLayer::Load((zvtest::RootDir() / "Imgdata").string().c_str(), environment.Get());
  WriteImageDb((m_dir / "iso.dbi").string(), FogPictures(omittedFog));
  WriteImageDb((m_dir / "palmap.dbi").string(), MinimapPictures(96));
  WriteClipFile((m_dir / "iso.ff").string(), {});
  // The clip file has no entries; this one index serves for both clip arguments of
  // KelmoraIso::Load.
  m_clips.Reset(new CNamedRecordIndex((m_dir / "iso.ff").string().c_str()));
  m_isoImages = OpenStore((m_dir / "iso.dbi").string());
  m_minimapImages = OpenStore((m_dir / "palmap.dbi").string());
  EXPECT_TRUE(KelmoraIso::Load(nullptr, m_clips, m_clips, m_isoImages, TileDBI::Get()));
  EXPECT_TRUE(CIsoEngine::Create(96, SmartPtr<C2DImage>(KelmoraIso::Get()->GetTile("WAW0000"))));
  m_engine = CIsoEngine::Get();
  EXPECT_TRUE(CPalMap::Load(m_engine, 96, m_minimapImages.Get()));
}

SceneFixture::~SceneFixture()
{
  CPalMap::Release();
  // The fixture's own reference is dropped before the engine is destroyed.
  m_engine.Reset();
  CIsoEngine::Destroy();
  KelmoraIso::Release();
  TileDBI::Release();
  LIsoLayer::Reset();
  ImgLibPools::Release();
}

bool SceneFixture::TakeImage(int x, int y, const CIsoLayer& layer)
{
  // The answer comes from the removal itself, so asking twice about one image gives true and then
  // false.
  return m_engine->RemoveImage(SIsoCell{x, y}, layer);
}

std::vector<SNamedPicture> SceneFixture::FogPictures(const std::set<std::string>& omitted)
{
  std::vector<SNamedPicture> pictures;
  auto add = [&](int index, int variant)
  {
    char name[16];
    // Index 7 with variant 0 is "GFOG0700", the full name that an omitted entry must match. The
    // colour wraps to stay within a byte: index 49 gives 249, index 50 gives 200 again.
    std::snprintf(name, sizeof name, "GFOG%02d%02d", index, variant);
    if (omitted.count(name) == 0)
      pictures.push_back(Square(name, 56, 28, static_cast<uint8_t>(200 + index % 50)));
  };
  for (int variant = 0; variant < 5; ++variant)
    add(0, variant);
  for (int index = 1; index < 90; ++index)
    add(index, 0);
  // The footprint shadow of map objects.
  pictures.push_back(Square("GSYN0408", 56, 28, 30));
  return pictures;
}

std::vector<SNamedPicture> SceneFixture::MinimapPictures(int side)
{
  // The order fixes the colours: the first pattern gets 100 and the seventh 106.
  const char* patterns[] = {"ISOX12IX", "ISOX08IX", "ISOX09IX", "ISOX06IX",
                            "ISOX05IX", "ISOX11IX", "ISOX10IX"};
  std::vector<SNamedPicture> pictures;
  for (int i = 0; i < 7; ++i)
    pictures.push_back(Square(patterns[i], side, side, static_cast<uint8_t>(100 + i)));
  pictures.push_back(Square("ISOX07IX", side, side, 7));
  for (int i = 0; i < CPalMap::kMarkCount; ++i)
    pictures.push_back(Square(MinimapMarkImage(i), 5, 5, static_cast<uint8_t>(150 + i)));
  return pictures;
}
}
