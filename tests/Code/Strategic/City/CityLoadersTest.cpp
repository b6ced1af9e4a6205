// The capitals' files of the installation as the capital screen opens them.
#include "Strategic/City/CityLoaders.h"

#include "App/Startup/LoadCapitalLayers.h"
#include "Base/Containers/CMemPool.h"
#include "Data/Loading/CGlobalData.h"
#include "Engine/Map/C2DImage.h"
#include "ImgLib/City/CapitalLayerData.h"
#include "ImgLib/ImgLibPools.h"

#include "SampleGlobals.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The table of layers says which pictures and clips the capitals need, and the three opened
// archives have to supply them. Each layer is made the way its animated flag asks, and one that
// gives no object fails under its own image name.
TEST(CityLoaders, EveryLayerOfTheInstallationsCapitalsOpensItsPictureOrClip)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  CapitalLayerData data;
  const std::filesystem::path root = zvtest::RootDir();
  // The layers are read against the buildings of the global data, so the sample globals have to be
  // loaded before this.
  ASSERT_TRUE(
      ReadCapitalLayers((root / "Imgs1" / "capital.dat").string(), data, CGlobalData::Get()->GetBuildings()));
  // Open below is handed the capital pool, so the pools are created first.
  ImgLibPools::Create();
  std::vector<std::string> errors;
  ASSERT_TRUE(CityLoaders::Open(
      [&](const std::string& line) { errors.push_back(line); },
      (root / "Imgs1" / "capital.dbi").string().c_str(), (root / "Imgs2" / "capital.ff").string().c_str(),
      (root / "Sounds2" / "capital.wdb").string().c_str(), ImgLibPools::Get(ImgLibPools::kCapital)));
  CityLoaders* loaders = CityLoaders::Get();
  ASSERT_NE(loaders, nullptr);
  int animated = 0;
  for (const std::int32_t race : CapitalLayerData::Races())
  {
    std::vector<CapitalLayerGroup*> groups;
    data.GetGroups(race, groups);
    for (const CapitalLayerGroup* group : groups)
      for (const auto& layer : group->GetLayers())
      {
        animated += layer->animated ? 1 : 0;
        // The pointer owns the object for one round of the loop, so each layer's picture is freed
        // before the next is made.
        const std::unique_ptr<C2DImage> image(
            layer->animated ? loaders->MakeAnim(layer->imageName, layer->delay, layer->randomDelay, "")
                            : loaders->MakeImage(layer->imageName));
        EXPECT_NE(image, nullptr) << layer->imageName;
      }
  }
  EXPECT_GT(animated, 0) << "the capitals have moving layers";
  // The text after the check is evaluated only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  CityLoaders::Close();
}
