#pragma once

#include "Interface/Dialogs/CDialogInterf.h"

#include <string>

class CTextBoxInterf;

// What screens do with their dialog's controls by name.

// The dialog's control of that name as the type the caller expects: null
// when there is no dialog, no control of the name, or one of another type.
template <class Control> Control* FindControlAs(CDialogInterf* dialog, const char* name)
{
  return dialog != nullptr ? dynamic_cast<Control*>(dialog->FindControl(name)) : nullptr;
}

template <class Control> Control* FindControlAs(CDialogInterf* dialog, const std::string& name)
{
  return FindControlAs<Control>(dialog, name.c_str());
}

// Puts the text into the dialog's text box of that name and has it drawn
// anew; null, and nothing done, when there is no such text box.
CTextBoxInterf* ShowControlText(CDialogInterf* dialog, const char* name, const char* text);
