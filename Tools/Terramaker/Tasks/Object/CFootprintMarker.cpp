#include "Terramaker/Tasks/Object/CFootprintMarker.h"

#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Scene/IsoScene.h"

namespace terramaker
{
namespace
{
// The layer of the game's move path, which the editor has no use for.
const CIsoLayer& FootprintLayer()
{
  return LIsoLayer::SYM_MOVE_PATH;
}
}

CFootprintMarker::~CFootprintMarker()
{
  Clear();
}

void CFootprintMarker::Clear()
{
  m_cell = MapPosition{-1, -1};
  m_size = SIZE{0, 0};
  if (m_shown == 0)
    return;
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->ClearLayer(FootprintLayer());
  m_shown = 0;
  RedrawMapDisplays();
}

void CFootprintMarker::Update(const MapPosition& cell, const SIZE& size, bool accepted)
{
  if (cell == m_cell && size.cx == m_size.cx && size.cy == m_size.cy && accepted == m_accepted)
    return;
  Clear();
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  const SmartPtr<KelmoraIso> pictures = KelmoraIso::Get();
  if (!engine || !pictures || (size.cx <= 1 && size.cy <= 1) || cell.x < 0 || cell.y < 0)
    return;
  m_cell = cell;
  m_size = size;
  m_accepted = accepted;
  for (int y = cell.y; y < cell.y + size.cy; ++y)
    for (int x = cell.x; x < cell.x + size.cx; ++x)
    {
      C2DImage* image = pictures->CreateImage(accepted ? kAccepted : kRefused, false, 0, nullptr);
      if (image == nullptr)
        continue;
      if (engine->AddImage(SIsoCell{x, y}, FootprintLayer(), image, 0, 0))
        ++m_shown;
      else
        delete image;
    }
  RedrawMapDisplays();
}
}
