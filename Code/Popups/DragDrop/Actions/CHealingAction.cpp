/*
 * Puts a check in front of an armed action's toggle. A press that HealingRefusal turns down shows
 * its text and goes no further; any other press is handed on to CUnitAction.
 */
#include "Popups/DragDrop/Actions/CHealingAction.h"

#include "Client/Session/CPhase.h"
#include "Popups/DragDrop/Actions/ActionChecks.h"

CHealingAction::CHealingAction(IKelDropManager* manager, CToggleButton* button, CPhase* phase,
                               std::int32_t acceptCursor, std::int32_t refuseCursor,
                               const char* noBuildingText)
    : CUnitAction(manager, button, acceptCursor, refuseCursor), m_phase(phase),
      m_noBuildingText(noBuildingText)
{
}

const char* CHealingAction::CheckRefusal() const
{
  return HealingRefusal(m_phase ? m_phase->GetObjectMap() : nullptr,
                        m_phase ? m_phase->GetPlayerId() : nullptr, m_noBuildingText);
}

void CHealingAction::OnToggle(bool on)
{
  // The check does not look at `on`, so a press that would disarm the action can be refused too.
  if (const char* refusal = CheckRefusal())
  {
    ShowText(refusal);
    KeepButtonArmedState();
    return;
  }
  CUnitAction::OnToggle(on);
}
