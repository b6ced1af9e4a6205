#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Content/Art/ImageDbBuilder.h"
#include "InterfaceFixture.h"

#include <set>
#include <string>
#include <vector>

class CIsoEngine;
class CIsoLayer;
class CKelmoraScenarioMap;
class CNamedRecordIndex;
class ImageStore;

namespace imglibtest
{
// The scene's parts over the sample game data, the built tiles and layers:
// an iso image table whose store holds a fog tile of colour 200 + index % 50
// for every name but the omitted ones, the engine of the 96-cell sample and
// its minimap (96 pixels square, so one pixel a cell) with land patterns of
// colour 100 + class, the unexplored picture 7 and marks 150 + index.
class SceneFixture : public zvtest::InterfaceFixture
{
protected:
  // With the shell (made first), the engine's animation ticks run on the
  // shell's clock.
  explicit SceneFixture(const std::set<std::string>& omittedFog = {}, bool withShell = false);
  ~SceneFixture() override;

  // Whether the cell holds an image on the layer; the probe removes it.
  bool TakeImage(int x, int y, const CIsoLayer& layer);

  static std::vector<SNamedPicture> FogPictures(const std::set<std::string>& omitted);
  static std::vector<SNamedPicture> MinimapPictures(int side);

  CKelmoraScenarioMap* m_scenario = nullptr;
  CKelmoraID m_player;
  SmartPtr<CIsoEngine> m_engine;
  SmartPtr<ImageStore> m_minimapImages;
  SmartPtr<ImageStore> m_isoImages;
  SmartPtr<CNamedRecordIndex> m_clips;
};
}
