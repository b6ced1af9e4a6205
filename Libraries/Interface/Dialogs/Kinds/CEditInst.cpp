/*
 * Read fills two colour triples from an EDIT line, Create packs them with ScriptColour for a new
 * edit box, and FormatFields writes them back in the order Read expects.
 */
#include "Interface/Dialogs/Kinds/CEditInst.h"

#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"

CInterface* CEditInst::Create(CAutoDialog* manager, CInterface*, CDialogInterf* dialog, HWND)
{
  auto* edit = new CEditBoxInterf(dialog, GetRect(), 0, nullptr);
  edit->SetColor(ScriptColour(textColour));
  edit->SetBgColor(ScriptColour(backColour));
  // The font comes from the manager, since the line has no field for one.
  edit->SetFont(manager->GetFont());
  return edit;
}

bool CEditInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  ReadScriptColours(tokens, textColour, backColour);
  return true;
}

std::string CEditInst::FormatFields()
{
  std::string line = FormatHead(true);
  for (std::int32_t value : textColour)
    line += "," + std::to_string(value);
  for (std::int32_t value : backColour)
    line += "," + std::to_string(value);
  return line + "\n";
}
