/*
 * Null-tolerant helpers for looking up and preparing dialog controls: a missing dialog or control
 * gives null or leaves nothing done.
 */
#include "Terramaker/Panels/PanelControls.h"

#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Utils/InterfBinders.h"
#include "Terramaker/MapView/CIsoView.h"

namespace terramaker
{
CInterface* FindPanelInterface(CDialogInterf* dialog, const char* name)
{
  return dialog != nullptr ? dialog->FindControl(name) : nullptr;
}

void DisablePanelButton(CDialogInterf* dialog, const char* name)
{
  if (CInterface* button = FindPanelInterface(dialog, name))
  {
    button->SetState(IS_DISABLED);
  }
}

void BindGridToggle(CDialogInterf* panel, const char* context, CToggleHandler* handler)
{
  if (CToggleButton* toggle = BindToggle(panel, "TOG_GRID", context, handler))
  {
    // The state is read from the class, not from one view, so a new panel's toggle matches the
    // grid setting already in force.
    toggle->SetChecked(CIsoView::IsGridOn());
    toggle->Invalidate();
  }
}
}
