/*
 * Carries a BUTTON line both ways: Read takes the four image names, the tooltip and the repeat
 * flag in the order FormatFields writes them. Create uses those values later, so Read has to come
 * first.
 */
#include "Interface/Dialogs/Kinds/CButtonInst.h"

#include "Interface/Controls/CAutoButton.h"
#include "Interface/Controls/CPictureButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"

CInterface* CButtonInst::Create(CAutoDialog* manager, CInterface*, CDialogInterf* dialog, HWND)
{
  ITransImage* loaded[4];
  for (int i = 0; i < 4; ++i)
    loaded[i] = LoadImage(manager, images[i]);
  auto* button =
      new CPictureButton(dialog, GetRect(), 0, nullptr, loaded[0], loaded[1], loaded[2], loaded[3]);
  AttachToolTip(button, toolTip);
  if (!autoRepeat)
    return button;
  // The wrapper is returned in place of the picture button, which keeps the tooltip attached
  // above.
  return new CAutoButton(button, 250);
}

bool CButtonInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  for (std::string& image : images)
    image = tokens.Next();
  toolTip = tokens.Next();
  // A missing flag reads as 0, so a line that ends after the tooltip gives a plain button.
  autoRepeat = tokens.NextInt() != 0;
  return true;
}

std::string CButtonInst::FormatFields()
{
  std::string line = FormatHead(true);
  for (const std::string& image : images)
    line += "," + image;
  return line + "," + toolTip + "," + (autoRepeat ? "1" : "0") + "\n";
}

std::vector<std::string> CButtonInst::GetImageNames()
{
  return {images[0], images[1], images[2], images[3]};
}
