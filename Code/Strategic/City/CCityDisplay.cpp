/*
 * Puts the layers of a race's capital on a 2D engine and finds the building under a point.
 * ShowBuilding adds the pictures and marks the layers as shown in the layer data, and
 * FindBuildingAt tests those marks. HideAll clears the marks but not the set of layer numbers, so
 * showing a group again restores its hit tests without adding its images twice.
 */
#include "Strategic/City/CCityDisplay.h"

#include "Base/Shell/CUIManager.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DEngineMap.h"
#include "Engine/Map/I2DEngineRedraw.h"
#include "ImgLib/City/CapitalLayerData.h"
#include "Interface/Views/C2DEngineInterface.h"
#include "Strategic/City/CCity2DImage.h"
#include "Strategic/City/ICityPictures.h"

#include <utility>
#include <vector>

// The redraw object is copied into m_redraw before it is moved to the engine, which holds because
// m_redraw is declared before m_engine.
CCityDisplay::CCityDisplay(SmartPtr<CapitalLayerData> data, std::int32_t race, ICityPictures* pictures,
                           SmartPtr<CUIManager> shell, SmartPtr<I2DEngineRedraw> redraw)
    : m_data(std::move(data)), m_race(race), m_pictures(pictures), m_redraw(redraw),
      m_engine(new C2DEngine(new CCity2DImage(nullptr), std::move(shell), std::move(redraw)))
{
  // This matches m_pauses starting at 1: the first unpause brings the count to 0 and switches both
  // on.
  m_engine->EnableAnimation(false);
  if (m_redraw)
    m_redraw->Enable(false);
  const CapitalLayerGroup* base = m_data ? m_data->FindGroup(m_race, std::nullopt) : nullptr;
  if (base == nullptr)
    return;
  for (const auto& layer : base->GetLayers())
    if (layer->layerNumber == 0)
    {
      m_origin = layer->position;
      break;
    }
}

CCityDisplay::~CCityDisplay() = default;

bool CCityDisplay::ShowBuilding(const std::optional<CKelmoraID>& building)
{
  CapitalLayerGroup* group = m_data ? m_data->FindGroup(m_race, building) : nullptr;
  if (group == nullptr)
    return false;
  for (const auto& layer : group->GetLayers())
  {
    layer->shown = true;
    if (!m_layersShown.insert(layer->layerNumber).second || m_pictures == nullptr)
      continue;
    const char* name = layer->imageName;
    C2DImage* image = layer->animated ? m_pictures->MakeAnim(name, layer->delay, layer->randomDelay,
                                                             layer->sound ? name : "")
                                      : m_pictures->MakeImage(name);
    if (image == nullptr)
      continue;
    POINT at = layer->position;
    if (layer->layerNumber == 0)
    {
      // With the origin at (10, 20), a background layer stored at (15, 20) lands at (5, 0).
      at = POINT{at.x - m_origin.x, at.y - m_origin.y};
      m_pictureSize = SIZE{image->GetWidth(), image->GetHeight()};
    }
    C2DEngineMap* map = m_engine->GetMap();
    const int depth = layer->layerNumber + 1;
    const std::int16_t id =
        layer->animated ? map->AddAnimatedImage(at, depth, image) : map->AddImage(at, depth, image);
    if (id <= 0)
      delete image; // refused: the map did not take it
  }
  m_engine->Invalidate();
  return true;
}

void CCityDisplay::HideAll()
{
  std::vector<CapitalLayerGroup*> groups;
  if (m_data)
    m_data->GetGroups(m_race, groups);
  for (CapitalLayerGroup* group : groups)
    for (const auto& layer : group->GetLayers())
      layer->shown = false;
}

bool CCityDisplay::FindBuildingAt(std::int32_t race, const POINT& point,
                                  std::optional<CKelmoraID>* building) const
{
  std::vector<CapitalLayerGroup*> groups;
  if (m_data)
    m_data->GetGroups(race, groups);
  for (const CapitalLayerGroup* group : groups)
    for (const auto& layer : group->GetLayers())
    {
      // All four edges belong to the rectangle: one from x 10 to x 20 holds both 10 and 20.
      if (!layer->shown || point.x < layer->point1.x || point.x > layer->point2.x ||
          point.y < layer->point1.y || point.y > layer->point2.y)
        continue;
      // A hit in the base group still answers true but leaves the caller's value as it was.
      if (building != nullptr && group->GetBuilding())
        *building = group->GetBuilding();
      return true;
    }
  return false;
}

void CCityDisplay::SetPaused(bool pause)
{
  const bool wasRunning = m_pauses == 0;
  if (pause)
    ++m_pauses;
  else if (m_pauses > 0)
    --m_pauses; // an unpause without its pause would stop a running picture
  const bool running = m_pauses == 0;
  // Only a change between 0 and not 0 reaches the engine: going from 1 to 2 pauses does nothing
  // here.
  if (running == wasRunning)
    return;
  m_engine->EnableAnimation(running);
  if (m_redraw)
    m_redraw->Enable(running);
  if (!running && m_pictures != nullptr)
    m_pictures->StopSounds();
}

CInterface* CCityDisplay::CreateView(CInterface* parent, const RECT& rect)
{
  // The engine stays owned by this display, so the view's pointer to it is good only while the
  // display lives.
  return new C2DEngineInterface(m_engine.get(), m_redraw.Get(), parent, rect);
}
