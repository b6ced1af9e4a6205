/*
 * Fills a dialog's caption boxes from text identifiers. The eraser is called once for each caption
 * and must not be empty, since calling an empty std::function throws.
 */
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"

#include "Base/CKelmoraID.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Screens/PopupControls.h"

namespace terramaker
{
void ShowCaptions(CDialogInterf* dialog, std::initializer_list<SDialogCaption> captions,
                  const std::function<CEraseBgHandler*()>& eraser)
{
  for (const SDialogCaption& caption : captions)
    SetControlText(dialog, caption.box, InterfText(CKelmoraID(caption.textId)), eraser());
}
}
