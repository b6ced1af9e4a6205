/*
 * Builds a scroll bar from a SCROLL line that names two images and two buttons. The track becomes
 * a picture of its own, handed to the scroll bar, and both are given the same rectangle.
 */
#include "Interface/Dialogs/Kinds/CScrollInst.h"

#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CScrollBarInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"

CInterface* CScrollInst::Create(CAutoDialog* manager, CInterface*, CDialogInterf* dialog, HWND)
{
  ITransImage* track = LoadImage(manager, trackImage);
  ITransImage* thumb = LoadImage(manager, thumbImage);
  auto* trackPicture = new CPictureInterf(dialog, GetRect(), track);
  // The constructor takes the increase button first, while the line names the decrease button
  // first; swapping either order alone would reverse the buttons.
  return new CScrollBarInterf(dialog, GetRect(), thumb, trackPicture, FindButton(dialog, increaseButton),
                              FindButton(dialog, decreaseButton));
}

bool CScrollInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  trackImage = tokens.Next();
  thumbImage = tokens.Next();
  decreaseButton = tokens.Next();
  increaseButton = tokens.Next();
  return true;
}

std::string CScrollInst::FormatFields()
{
  return FormatHead(true) + "," + trackImage + "," + thumbImage + "," + decreaseButton + "," +
         increaseButton + "\n";
}

std::vector<std::string> CScrollInst::GetImageNames()
{
  // The order follows the line: track, then thumb.
  return {trackImage, thumbImage};
}
