#pragma once

#include <functional>

class CDialogInterf;
class CEraseBgHandler;

// The painters of what lies behind a dialog's controls. A text box, picture,
// edit box, spin value or text list without one fills its rectangle with
// its script colour, which on a painted dialog shows as a bare slab; the
// screens give their controls a painter of their own background instead.

// The kinds of controls a call reaches, to be or-ed together.
namespace painted
{
constexpr unsigned kTextBoxes = 1;
constexpr unsigned kPictures = 2;
constexpr unsigned kEditBoxes = 4;
constexpr unsigned kSpinButtons = 8;
constexpr unsigned kTextLists = 16;
}

// Gives every control of those kinds in the dialog a new painter from the
// maker, replacing the one it had. Nothing without a dialog or a maker.
void PaintBehindControls(CDialogInterf* dialog, unsigned kinds,
                         const std::function<CEraseBgHandler*()>& make);
