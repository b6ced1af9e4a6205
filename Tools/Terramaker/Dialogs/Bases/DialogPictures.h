#pragma once

#include "Platform/Os/Rect.h"

#include <string>
#include <vector>

class CDialogInterf;
class CEraseBgHandler;
class CPictureInterf;
class ITransImage;

namespace terramaker
{
// The pictures the property dialogs step through: lists of map picture
// names, the place of an object's current one, and the picture shown.

// The last entry equal to the name in its first 8 characters; 0 when none
// (found is then false).
int IndexOfPicture(const std::vector<std::string>& names, const char* name, bool* found = nullptr);
// One step back or forward through count entries, round the ends.
int StepPicture(int index, int count, bool forward);
// The map picture of the name (the map's image store), else the symbol of
// that name (a village's liberation pictures), else the interface picture
// of that name (a stand-in box where the interface has none); null when
// none answers. The caller's.
ITransImage* MakeMapPicture(const char* name);
// Where the picture is not a hole, in its own pixels; empty for a picture
// of holes only.
RECT OpaqueBounds(ITransImage& picture);
// Gives the control the picture (null removes it) with what it shows, its
// opaque part, whole in the middle of the control: a larger one is shrunk
// to fit. Answers where that part is drawn, in the control's coordinates;
// no redraw.
RECT FitPicture(CPictureInterf& control, ITransImage* picture);
// Shows the picture of the name in the dialog's picture control, fitted,
// and redraws it, the painter given behind it.
void ShowPictureIn(CDialogInterf* dialog, const char* control, const char* name, CEraseBgHandler* erase);

// The picture lists of the image tables.
std::vector<std::string> BagPictureNames();
std::vector<std::string> LiberationPictureNames();
// The normal and the looted picture of each ruin pair.
std::vector<std::pair<std::string, std::string>> RuinPictureNames();
// The pictures of the sites of a category (the index of LSiteCategory's
// constants: 0 merchant, 1 mage tower, 2 mercenaries, 3 trainer).
std::vector<std::string> SitePictureNames(int kind);
}
