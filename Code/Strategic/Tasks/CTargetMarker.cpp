/*
 * Draws up to four pictures on the highlight layer for a 2 x 2 block of tiles. Update clears the
 * old marks, asks ChooseImages for a picture per tile and hands each image to the engine, noting
 * in m_shown which ones were taken. Clear relies on those flags to know whether the layer needs
 * emptying. The mode's answer comes before the search for a target object, so a tile that passes
 * both gets the selectable picture.
 */
#include "Strategic/Tasks/CTargetMarker.h"

#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Tasks/ICanSelect.h"

#include <algorithm>

CTargetMarker::CTargetMarker(IKelmoraObjectMap* map, const CKelmoraID* player, ICanSelect* mode)
    : m_map(map), m_mode(mode)
{
  if (player != nullptr)
    m_player = *player;
}

CTargetMarker::~CTargetMarker()
{
  Clear();
}

int CTargetMarker::CountShown() const
{
  return static_cast<int>(std::count(m_shown.begin(), m_shown.end(), true));
}

void CTargetMarker::Clear()
{
  if (CountShown() == 0)
    return;
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->ClearLayer(LIsoLayer::SYM_STACK_HIGHLITE);
  m_shown.fill(false);
}

std::array<const char*, 4> CTargetMarker::ChooseImages(const MapPosition& cell) const
{
  std::array<const char*, 4> images{};
  const CKelmoraPlan* plan = GetKelmoraPlan(m_map);
  // Without a player there is no fog to consult, and no tile is held back for it.
  const CKelmoraMapFog* fog = m_player ? GetPlayerFog(m_map, *m_player) : nullptr;
  if (plan == nullptr)
    return images;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
    {
      const MapPosition tile{cell.x + c, cell.y + r};
      bool fogged = false;
      // A tile counts as fogged only when the fog lookup succeeds and says so; a failed lookup
      // leaves it open to marking.
      if (!plan->IsInside(tile) || (fog != nullptr && fog->GetFog(&fogged, tile) && fogged))
        continue;
      if (m_mode != nullptr && m_mode->CanSelect(tile))
        images[r + 2 * c] = kSelectable;
      else if (HasTargetObject(m_map, plan, tile))
        images[r + 2 * c] = kTargetObject;
    }
  return images;
}

void CTargetMarker::Update(const MapPosition& cell)
{
  Clear();
  const std::array<const char*, 4> images = ChooseImages(cell);
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  const SmartPtr<KelmoraIso> pictures = KelmoraIso::Get();
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
    {
      // The same index as in ChooseImages, column by column: row 1 of column 0 is 1, row 0 of
      // column 1 is 2.
      const int index = r + 2 * c;
      const char* name = images[index];
      C2DImage* image =
          name != nullptr && pictures ? pictures->CreateImage(name, false, 0, nullptr) : nullptr;
      if (image == nullptr || !engine)
      {
        delete image;
        continue;
      }
      // The engine keeps the image only when it accepts it; otherwise it is still ours and is
      // deleted here.
      if (engine->AddImage(SIsoCell{cell.x + c, cell.y + r}, LIsoLayer::SYM_STACK_HIGHLITE, image, 0, 0))
        m_shown[index] = true;
      else
        delete image;
    }
}

bool CTargetMarker::HasTargetObject(const IKelmoraObjectMap* map, const CKelmoraPlan* plan,
                                    const MapPosition& cell)
{
  if (plan == nullptr)
    return false;
  if (const CKelmoraID* id = plan->FindObjectAt(cell, CKelStack::kIdType))
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, id);
    // A stack that is found settles the answer: an invisible one, or one inside something, hides
    // whatever else lies on the tile.
    if (stack != nullptr)
      return !stack->IsInvisible() && stack->GetInsideId() == nullptr;
  }
  if (const CKelmoraID* id = plan->FindObjectAt(cell, CFortification::kIdType))
  {
    // A fortification without a stack does not end the search, which goes on to the items and
    // features below.
    const CFortification* fortification = FindObjectAs<CFortification>(map, id);
    if (fortification != nullptr && fortification->GetStackId() != nullptr)
      return GetFortificationCorner(*id, map) == cell;
  }
  for (int type : {CKelBag::kIdType, CKelCrystal::kIdType, CKelRod::kIdType, CKelTomb::kIdType})
    if (plan->FindObjectAt(cell, type) != nullptr)
      return true;
  return false;
}
