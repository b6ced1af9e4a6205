#pragma once

#include "Content/Art/PngFiles.h"
#include "Content/Check/DialogContent.h"

// Drawn stand-ins for the interface pictures that the dialog scripts name
// and nobody has drawn yet: dialog backgrounds are framed panels, buttons
// and toggles bevelled plates in their states (names ending N, H, P, D,
// and CN, CH for a checked toggle), the message box's buttons carry their
// word, scroll bars a groove and a knob.
SRgbaPicture PaintChrome(const SScriptPicture& picture);
