#include "Interface/Utils/ControlPainters.h"

#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CTextListBox.h"

namespace
{
// A new painter for the child when it is a control of a kind asked for.
template <class Control>
void GivePainter(CInterface* child, unsigned kinds, unsigned kind,
                 const std::function<CEraseBgHandler*()>& make)
{
  if (auto* control = (kinds & kind) != 0 ? dynamic_cast<Control*>(child) : nullptr)
    control->SetEraseBgHandler(make());
}
}

void PaintBehindControls(CDialogInterf* dialog, unsigned kinds, const std::function<CEraseBgHandler*()>& make)
{
  if (dialog == nullptr || !make)
    return;
  const int count = dialog->GetChildCount();
  for (std::int32_t index = 0; index < count; ++index)
  {
    CInterface* child = dialog->GetChild(index);
    if (child == nullptr)
      continue;
    GivePainter<CTextBoxInterf>(child, kinds, painted::kTextBoxes, make);
    GivePainter<CPictureInterf>(child, kinds, painted::kPictures, make);
    GivePainter<CEditBoxInterf>(child, kinds, painted::kEditBoxes, make);
    GivePainter<CSpinButtonInterf>(child, kinds, painted::kSpinButtons, make);
    GivePainter<CTextListBox>(child, kinds, painted::kTextLists, make);
  }
}
