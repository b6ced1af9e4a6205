/*
 * Builds a text list from a TLBOX line of four button names; unlike an LBOX line it has no row
 * height, and Create passes the manager's font instead.
 */
#include "Interface/Dialogs/Kinds/CTLboxInst.h"

#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Lists/CTextListBox.h"

CInterface* CTLboxInst::Create(CAutoDialog* manager, CInterface*, CDialogInterf* dialog, HWND)
{
  // A button that is unnamed or not found goes in as null, in its own position.
  return new CTextListBox(dialog, GetRect(), manager->GetFont(), nullptr, nullptr, nullptr, nullptr,
                          FindButton(dialog, buttons[0]), FindButton(dialog, buttons[1]),
                          FindButton(dialog, buttons[2]), FindButton(dialog, buttons[3]));
}

bool CTLboxInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  for (std::string& button : buttons)
    button = tokens.Next();
  return true;
}

std::string CTLboxInst::FormatFields()
{
  std::string line = FormatHead(true);
  // Empty names still get their comma, so the names after them read back into the same slots.
  for (const std::string& button : buttons)
    line += "," + button;
  return line + "\n";
}
