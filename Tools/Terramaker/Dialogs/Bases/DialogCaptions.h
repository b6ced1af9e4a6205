#pragma once

#include <functional>
#include <initializer_list>

class CDialogInterf;
class CEraseBgHandler;

namespace terramaker
{
// The captions that name a dialog's fields: a text box beside each field
// showing a text of the interface's texts.
struct SDialogCaption
{
  const char* box;
  const char* textId;
};

// Fills each caption's box with its text, the painter made for each behind
// it; a caption the dialog lacks is passed over.
void ShowCaptions(CDialogInterf* dialog, std::initializer_list<SDialogCaption> captions,
                  const std::function<CEraseBgHandler*()>& eraser);
}
