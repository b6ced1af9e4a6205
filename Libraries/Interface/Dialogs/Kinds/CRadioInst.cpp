/*
 * Groups toggles named on a RADIO line: Read collects the names, and Create looks them up on the
 * dialog and adds those found to a new radio control.
 */
#include "Interface/Dialogs/Kinds/CRadioInst.h"

#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"

CInterface* CRadioInst::Create(CAutoDialog*, CInterface*, CDialogInterf* dialog, HWND)
{
  auto* radio = new CRadioButtonInterf(dialog, nullptr);
  for (const std::string& name : toggles)
    if (auto* toggle = dynamic_cast<CToggleButton*>(dialog->FindControl(name.c_str())))
      radio->AddButton(toggle);
  return radio;
}

bool CRadioInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, false))
    return false;
  toggles.clear();
  // The first empty token ends the list, as the end of the line does: A,B gives two names.
  for (std::string name = tokens.Next(); !name.empty(); name = tokens.Next())
    toggles.push_back(name);
  return true;
}

std::string CRadioInst::FormatFields()
{
  std::string line = FormatHead(false);
  for (const std::string& name : toggles)
    line += "," + name;
  return line + "\n";
}
