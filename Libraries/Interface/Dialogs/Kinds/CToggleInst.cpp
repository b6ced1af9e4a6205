/*
 * Builds a toggle button from a TOGGLE line of six image names and a tooltip. The array order is
 * shared by Read, FormatFields and the constructor call, so a change to it must be made in all
 * three.
 */
#include "Interface/Dialogs/Kinds/CToggleInst.h"

#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"

CInterface* CToggleInst::Create(CAutoDialog* manager, CInterface*, CDialogInterf* dialog, HWND)
{
  ITransImage* loaded[6];
  // Each name goes through the manager's store, empty ones included, so the six slots stay in step
  // with the names.
  for (int i = 0; i < 6; ++i)
    loaded[i] = LoadImage(manager, images[i]);
  auto* toggle = new CToggleButton(dialog, GetRect(), 0, nullptr, loaded[0], loaded[1], loaded[2], loaded[3],
                                   loaded[4], loaded[5]);
  AttachToolTip(toggle, toolTip);
  return toggle;
}

bool CToggleInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  for (std::string& image : images)
    image = tokens.Next();
  // The tooltip is the last field; when the line ends before it, it is empty and none is attached.
  toolTip = tokens.Next();
  return true;
}

std::string CToggleInst::FormatFields()
{
  std::string line = FormatHead(true);
  for (const std::string& image : images)
    line += "," + image;
  return line + "," + toolTip + "\n";
}

std::vector<std::string> CToggleInst::GetImageNames()
{
  return std::vector<std::string>(std::begin(images), std::end(images));
}
