#pragma once

class CDialogInterf;
class CInterface;
class CToggleHandler;

namespace terramaker
{
// What the three panel views share of their dialogs' controls.

// The named control of the dialog when it is of class T, else null.
template <class T> T* FindPanelControl(CDialogInterf* dialog, const char* name);
CInterface* FindPanelInterface(CDialogInterf* dialog, const char* name);
// The iso dialog's button of the panel already shown cannot be pressed.
void DisablePanelButton(CDialogInterf* dialog, const char* name);
// "TOG_GRID" bound to the handler and set to the grid's state.
void BindGridToggle(CDialogInterf* panel, const char* context, CToggleHandler* handler);

template <class T> T* FindPanelControl(CDialogInterf* dialog, const char* name)
{
  return dynamic_cast<T*>(FindPanelInterface(dialog, name));
}
}
