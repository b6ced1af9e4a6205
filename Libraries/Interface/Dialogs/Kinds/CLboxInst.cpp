/*
 * Read takes the row height and four button names from an LBOX line, Create resolves the names
 * into buttons, and FormatFields writes them back as names.
 */
#include "Interface/Dialogs/Kinds/CLboxInst.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Lists/CListBoxInterfImpl.h"

CInterface* CLboxInst::Create(CAutoDialog*, CInterface*, CDialogInterf* dialog, HWND)
{
  const RECT rect = GetRect();
  // Rows take their width from the rectangle: left 10 and right 210 give 200.
  const SIZE itemSize{rect.right - rect.left, itemHeight};
  // The names are looked up now, so the buttons must already be on the dialog; one not found is
  // passed as null.
  return new CListBoxInterfImpl(dialog, rect, itemSize, nullptr, nullptr, nullptr, nullptr,
                                FindButton(dialog, buttons[0]), FindButton(dialog, buttons[1]),
                                FindButton(dialog, buttons[2]), FindButton(dialog, buttons[3]));
}

bool CLboxInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  itemHeight = tokens.NextInt();
  for (std::string& button : buttons)
    button = tokens.Next();
  return true;
}

std::string CLboxInst::FormatFields()
{
  std::string line = FormatHead(true) + "," + std::to_string(itemHeight);
  for (const std::string& button : buttons)
    line += "," + button;
  return line + "\n";
}
