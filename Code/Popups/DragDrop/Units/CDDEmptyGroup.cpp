/*
 * Draws an empty stack place and lets the player hire a leader into it. OnSlotAction notes the
 * clicked position and opens the hire screen as the manager's drag image; the screen's answer
 * comes back to OnEnrollAnswer. There the choice is checked, first for a noble's guild and then
 * for the price, before IResetStackExt carries out the hire and the screen is removed. The
 * position and rectangle kept in the members are what the hire needs from the earlier steps.
 */
#include "Popups/DragDrop/Units/CDDEmptyGroup.h"

#include "Base/CCurrency.h"
#include "Client/Session/CPhase.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/DragDrop/IResetStackExt.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterf.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterfHandler.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"

#include <vector>

namespace
{
constexpr int kEmptyGroupLeaders = 1;
constexpr int kEmptyGroupMarkerShift = 3;
}

CDDEmptyGroup::CDDEmptyGroup(IKelDropManager* manager, const RECT& rect, ITask* task, CPhase* phase,
                             IResetStackExt* resetExt, const CKelmoraID& fortificationId)
    : CDDUnitNoGroup(nullptr, manager, rect), m_task(task), m_phase(phase), m_resetExt(resetExt),
      m_fortificationId(fortificationId), m_rect(rect), m_background(GetInterfImage("ARMYFULL")),
      m_marker(GetInterfImage("CSTA01BH"))
{
}

CDDEmptyGroup::~CDDEmptyGroup() = default;

void CDDEmptyGroup::DrawSlot(const RECT& slot, IDisplay* display)
{
  if (display == nullptr)
    return;
  const IDisplay::SSize* size = display->GetSize();
  const RECT clip{0, 0, size->width, size->height};
  if (m_background)
    m_background->Draw(display, POINT{slot.left, slot.top - 1}, &clip);
  if (m_marker)
  {
    // The marker is centred in the slot and then moved right by the shift: in a slot from x 10 to
    // 110, a marker 20 wide starts at 10 + 50 - 10 + 3 = 53.
    const POINT at{slot.left + (slot.right - slot.left) / 2 - m_marker->GetWidth() / 2 +
                       kEmptyGroupMarkerShift,
                   slot.top + (slot.bottom - slot.top) / 2 - m_marker->GetHeight() / 2};
    m_marker->Draw(display, at, &clip);
  }
}

void CDDEmptyGroup::OnSlotAction(int position)
{
  // While the phase reports the fortification busy, a click does nothing.
  if (m_phase == nullptr || m_resetExt == nullptr || m_phase->IsObjectBusy(m_fortificationId))
    return;
  std::vector<CKelmoraID> leaders;
  m_resetExt->ListEnrollUnits(leaders, kEmptyGroupLeaders);
  // The answer handler is not told the position, so it is kept here until the hire.
  m_position = position;
  GetDropManager()->ShowDragImage(new CEnrollUnitInterf(
      m_task, new CEnrollUnitInterfHandlerTempl<CDDEmptyGroup>(this, &CDDEmptyGroup::OnEnrollAnswer), m_phase,
      leaders, HireMode::Leaders));
}

// A refusal leaves the hire screen open for another choice.
void CDDEmptyGroup::OnEnrollAnswer(bool accepted, CEnrollUnitInterf* screen)
{
  IKelDropManager* manager = GetDropManager();
  const CKelmoraID* chosen = accepted && screen ? screen->GetSelectedUnit() : nullptr;
  if (!accepted)
  {
    // Leaving the screen without a choice closes it; this is the one early return that does so.
    manager->RemoveDragImage();
    return;
  }
  IUsUnit* type = chosen ? FindGameUnitType(*chosen) : nullptr;
  const IUsSoldier* soldier = CastToSoldier(type);
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  // An accepted answer without a usable soldier type or a player returns silently, with the hire
  // screen still up.
  if (soldier == nullptr || playerId == nullptr)
    return;
  const IKelmoraObjectMap* map = m_phase->GetObjectMap();
  // The guild is asked for only when the chosen leader is a noble; other leaders go straight to
  // the price.
  if (CastToNoble(type) && !PlayerOwnsBuildingOf(map, *playerId, LBuildingCategory::L_GUILD))
  {
    manager->ShowMessage(InterfText(CKelmoraID("X005TA0451")));
    return;
  }
  // A type without an enroll cost skips the price check and can be hired.
  if (soldier->GetEnrollCost() && !CanPlayerPay(map, *playerId, *soldier->GetEnrollCost()))
  {
    manager->ShowMessage(InterfText(CKelmoraID("X005TA0054")));
    return;
  }
  // chosen is a pointer obtained from the hire screen, so the hire works on a copy that does not
  // depend on that screen.
  const CKelmoraID unitType = *chosen;
  m_resetExt->EnrollUnit(unitType, m_position, m_rect, 0);
  manager->RemoveDragImage();
}
