/*
 * Builds a spin control from a SPIN line, which names the increase button before the decrease
 * button, the reverse of a SCROLL line.
 */
#include "Interface/Dialogs/Kinds/CSpinInst.h"

#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Platform/Os/MessageBox.h"

CInterface* CSpinInst::Create(CAutoDialog* manager, CInterface*, CDialogInterf* dialog, HWND window)
{
  // The names are tested before the control is created, so this failure leaves nothing to release.
  if (increaseButton.empty() || decreaseButton.empty())
  {
    // The setting decides only whether the user is told; the result is null either way.
    if (manager->ShowsMessages())
    {
      const std::string text = std::string("Button missing for spin button ") + GetName();
      MessageBox(window, text.c_str(), "CSpinInst::Create", MB_OK);
    }
    return nullptr;
  }
  // The buttons are looked up by name here, so they must already be on the dialog.
  auto* spin = new CSpinButtonInterf(dialog, GetRect(), FindButton(dialog, increaseButton),
                                     FindButton(dialog, decreaseButton));
  spin->SetFont(manager->GetFont());
  return spin;
}

bool CSpinInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  increaseButton = tokens.Next();
  decreaseButton = tokens.Next();
  return true;
}

std::string CSpinInst::FormatFields()
{
  return FormatHead(true) + "," + increaseButton + "," + decreaseButton + "\n";
}
