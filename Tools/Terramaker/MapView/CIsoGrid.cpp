/*
 * Fills the engine's grid layer with one picture per map cell while an object of this class lives.
 * The constructor places the pictures and the destructor clears them, each followed by a redraw.
 * The layer is cleared as a whole, so destroying one overlay also removes pictures placed by
 * another.
 */
#include "Terramaker/MapView/CIsoGrid.h"

#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Scenario/Map/CKelmoraMap.h"

namespace terramaker
{
namespace
{
constexpr const char* kGridImage = "GSYN0308";
}

CIsoGrid::CIsoGrid(const IKelmoraObjectMap* map) : m_map(map)
{
  ShowGridOverlay(m_map, true);
  RedrawMapDisplays();
}

CIsoGrid::~CIsoGrid()
{
  ShowGridOverlay(m_map, false);
  RedrawMapDisplays();
}

void CIsoGrid::ShowGridOverlay(const IKelmoraObjectMap* map, bool on)
{
  SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  if (!engine)
  {
    return;
  }
  if (!on)
  {
    engine->ClearLayer(LIsoLayer::GRID);
    return;
  }
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  SmartPtr<KelmoraIso> images = KelmoraIso::Get();
  // Without terrain the side is 0 and the loops place nothing.
  const int side = terrain != nullptr ? terrain->GetSide() : 0;
  for (int y = 0; images && y < side; ++y)
  {
    for (int x = 0; x < side; ++x)
    {
      C2DImage* image = images->CreateImage(kGridImage, false, 0, nullptr);
      if (image == nullptr)
      {
        return;
      }
      // A picture the engine does not accept still belongs to this function and is deleted here.
      if (!engine->AddImage(SIsoCell{x, y}, LIsoLayer::GRID, image, 0, 0))
      {
        delete image;
      }
    }
  }
}
}
