/*
 * Guards the arming of the training action. A press that would arm it needs at least one unit that
 * CanTrainAny accepts; otherwise a text is shown and the press is passed on as a disarming one.
 */
#include "Popups/DragDrop/Actions/CTrainingUnit.h"

#include "Client/Session/CPhase.h"
#include "Popups/DragDrop/Actions/ActionChecks.h"

namespace
{
constexpr const char* kTrainingUnitRefusal = "X005TA0391";
}

CTrainingUnit::CTrainingUnit(IKelDropManager* manager, CToggleButton* button, const CKelmoraID& siteId,
                             const CKelmoraID& stackId, CPhase* phase)
    : CUnitAction(manager, button, kAcceptCursor, kRefuseCursor), m_siteId(siteId), m_stackId(stackId),
      m_phase(phase)
{
}

IKelDropSourceExt* CTrainingUnit::GetExtension(std::int32_t type)
{
  return IsDropExtension<IKelTrainingExt>(type) ? static_cast<IKelTrainingExt*>(this) : nullptr;
}

bool CTrainingUnit::CanTrainAny() const
{
  return m_phase && CanTrainAnyUnit(m_phase->GetObjectMap(), m_phase->GetPlayerId(), m_stackId);
}

void CTrainingUnit::OnToggle(bool on)
{
  // Disarming is not checked, so the action can still be put down once the gold is spent.
  if (on && !CanTrainAny())
  {
    ShowText(kTrainingUnitRefusal);
    on = false;
  }
  CUnitAction::OnToggle(on);
}
