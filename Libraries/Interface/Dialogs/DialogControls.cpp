/*
 * Looks the box up by name and type first, so a failed lookup returns before anything is changed.
 */
#include "Interface/Dialogs/DialogControls.h"

#include "Interface/Controls/CTextBoxInterf.h"

CTextBoxInterf* ShowControlText(CDialogInterf* dialog, const char* name, const char* text)
{
  auto* box = FindControlAs<CTextBoxInterf>(dialog, name);
  if (box == nullptr)
    return nullptr;
  box->SetText(text);
  box->Invalidate();
  return box;
}
