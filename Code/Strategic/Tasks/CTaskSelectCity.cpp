/*
 * Selects a fortification, shows its panel and opens its screen when the player clicks it.
 * FindCityAt turns a cell into an id, and both the cursor and the click act only when that id
 * equals m_fortification. The cursor asks the base task first, while a click is offered to it
 * last. The constructor sets up the selection and the destructor puts the plain cursor back.
 */
#include "Strategic/Tasks/CTaskSelectCity.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Strategic/Tasks/IStratSelect.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Tasks/StratCursors.h"

CTaskSelectCity::CTaskSelectCity(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection,
                                 const CKelmoraID& fortification)
    : CTaskStrat(manager, phase, selection), m_fortification(fortification)
{
  selection.SelectObject(&fortification);
  selection.ShowCityPanel(fortification);
  // Clears any stack mark still on the map, since this task draws none of its own.
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->ClearLayer(LIsoLayer::SYM_STACK_SEL);
  PreloadCursor(StratCursor::kEnterOwnCity);
}

CTaskSelectCity::~CTaskSelectCity()
{
  SetCursor(StratCursor::kPlain);
}

std::optional<CKelmoraID> CTaskSelectCity::FindCityAt(const MapPosition& cell) const
{
  IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const std::optional<CKelmoraID> id = GetFortificationAtCell(map, cell);
  const CFortification* fortification = id ? FindObjectAs<CFortification>(map, &*id) : nullptr;
  // Foreign, busy or unknown fortifications answer nothing, so the callers need not test the
  // owner.
  if (fortification == nullptr || GetPhase().IsObjectBusy(*id) ||
      !CKelmoraID::Equal(fortification->GetOwnerId(), GetPhase().GetPlayerId()))
    return std::nullopt;
  // On this one corner cell a stack inside takes precedence. Its id differs from m_fortification,
  // so neither the cursor nor the click of this task treats the cell as the city.
  if (GetFortificationCorner(*id, map) == cell && fortification->GetStackId() != nullptr)
    return *fortification->GetStackId();
  return id;
}

bool CTaskSelectCity::FindCursor(CInterfCursor** cursor, const POINT& point)
{
  if (CTaskStrat::FindCursor(cursor, point))
    return true;
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  const std::optional<CKelmoraID> found = cell ? FindCityAt(*cell) : std::nullopt;
  if (!found || !(*found == m_fortification))
  {
    SetCursor(StratCursor::kPlain);
    return false;
  }
  SetCursor(StratCursor::kEnterOwnCity);
  if (cursor != nullptr)
    *cursor = GetCursor();
  return true;
}

bool CTaskSelectCity::OnMouseButton(std::uint16_t message, const POINT& point)
{
  const std::optional<MapPosition> cell = message == WM_LBUTTONDOWN ? CellUnderPoint(point) : std::nullopt;
  const std::optional<CKelmoraID> found = cell ? FindCityAt(*cell) : std::nullopt;
  if (!found || !(*found == m_fortification))
    return CTaskStrat::OnMouseButton(message, point);
  IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  // A selected fortification that is not a village is taken to be the capital.
  if (FindObjectAs<CKelVillage>(map, &m_fortification) == nullptr)
  {
    GetPhase().ShowCapital();
    return true;
  }
  if (!GetPhase().IsObjectBusy(m_fortification))
    if (ITask* screen = ScreenMakers::Make(ScreenKind::kVillageOnMap, GetTaskManager(), GetPhase(),
                                           m_fortification, nullptr))
      GetTaskManager()->SetTask(screen);
  return true;
}
