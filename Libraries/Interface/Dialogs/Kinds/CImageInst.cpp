/*
 * Turns an IMAGE line into a picture control and back, keeping image name, tooltip and three
 * colour numbers in the same order both ways.
 */
#include "Interface/Dialogs/Kinds/CImageInst.h"

#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Dialogs/ScriptText.h"

CInterface* CImageInst::Create(CAutoDialog* manager, CInterface*, CDialogInterf* dialog, HWND)
{
  // An empty name skips the store, so the picture gets no image instead of the missing-image
  // square.
  ITransImage* loaded = image.empty() ? nullptr : LoadImage(manager, image);
  auto* picture = new CPictureInterf(dialog, GetRect(), loaded);
  picture->SetFillColor(ScriptColour(fillColour[0], fillColour[1], fillColour[2]));
  AttachToolTip(picture, toolTip);
  return picture;
}

bool CImageInst::Read(CAutoDialog*, const char* line)
{
  CScriptTokens tokens(line);
  if (!ReadHead(tokens, true))
    return false;
  // A name longer than the field is refused like an empty one.
  const std::string name = tokens.Next();
  // A name of 255 characters still passes and one of 256 becomes empty; upper-casing makes logo
  // and LOGO the same name.
  image = name.size() <= 255 ? ToUpper(name) : std::string();
  toolTip = tokens.Next();
  for (std::int32_t& value : fillColour)
    value = tokens.NextInt();
  return true;
}

std::string CImageInst::FormatFields()
{
  std::string line = FormatHead(true) + "," + image + "," + toolTip;
  for (std::int32_t value : fillColour)
    line += "," + std::to_string(value);
  return line + "\n";
}

std::vector<std::string> CImageInst::GetImageNames()
{
  // Without a name the list is empty, so the content check gets no blank name to look up.
  return image.empty() ? std::vector<std::string>{} : std::vector<std::string>{image};
}
