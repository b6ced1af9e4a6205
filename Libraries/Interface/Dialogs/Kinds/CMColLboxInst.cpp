/*
 * Handles an MCLBOX line, which gives the cell width and height itself instead of taking the width
 * from the rectangle, followed by six button names that Create resolves on the dialog.
 */
#include "Interface/Dialogs/Kinds/CMColLboxInst.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Lists/CMColListBoxInterfImpl.h"

CInterface* CMColLboxInst::Create(CAutoDialog*, CInterface*, CDialogInterf* dialog, HWND)
{
  CButtonInterf* found[6];
  // An empty or unknown name leaves null in its slot, so the later buttons keep their positions in
  // the constructor call.
  for (int i = 0; i < 6; ++i)
    found[i] = FindButton(dialog, buttons[i]);
  return new CMColListBoxInterfImpl(dialog, GetRect(), SIZE{itemWidth, itemHeight}, nullptr, nullptr, nullptr,
                                    nullptr, found[0], found[1], found[2], found[3], found[4], found[5]);
}

bool CMColLboxInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  itemWidth = tokens.NextInt();
  itemHeight = tokens.NextInt();
  // A line that ends early leaves the remaining names empty.
  for (std::string& button : buttons)
    button = tokens.Next();
  return true;
}

std::string CMColLboxInst::FormatFields()
{
  std::string line = FormatHead(true) + "," + std::to_string(itemWidth) + "," + std::to_string(itemHeight);
  for (const std::string& button : buttons)
    line += "," + button;
  return line + "\n";
}
