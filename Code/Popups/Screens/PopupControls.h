#pragma once

#include "Sound/SoundEffect.h"

#include <cstdint>

class CButtonIntHandler;
class CDialogInterf;
class CEraseBgHandler;
class CPictureInterf;
class CScrollTextInterf;
class CTextBoxInterf;
class ITransImage;

// The controls the game's popups fill, found by name in their dialog.

// The text box gets the text in the normal font and the painter of what lies
// behind it; null (the text dropped) when the dialog lacks it.
CTextBoxInterf* SetControlText(CDialogInterf* dialog, const char* name, const char* text,
                               CEraseBgHandler* erase);
// The picture gets the image (taken; deleted when the picture is missing)
// and the painter.
CPictureInterf* SetControlImage(CDialogInterf* dialog, const char* name, ITransImage* image,
                                CEraseBgHandler* erase);
// The picture's painter alone.
CPictureInterf* SetControlEraser(CDialogInterf* dialog, const char* name, CEraseBgHandler* erase);

// The text box becomes a scrolling text over its rectangle, with its
// colours, the normal font and the painter, scrolled a line at a time by the
// two named buttons (taken out of the dialog). Null when the box is missing.
CScrollTextInterf* ReplaceByScrollText(CDialogInterf* dialog, const char* textName, const char* upName,
                                       const char* downName, const char* text, CEraseBgHandler* erase);

// Plays the interface sound of that index of the game's effect table.
void PlayPopupSound(SoundEffect effect);

// The keys of the popups' buttons.
constexpr std::int32_t kEnterKey = 13;
constexpr std::int32_t kEscapeKey = 27;
constexpr std::int32_t kSpaceKey = 32;
