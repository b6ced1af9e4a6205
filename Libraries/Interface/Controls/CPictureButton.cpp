/*
 * Paints a button as one image picked by its current state, on top of what the base button draws.
 * It owns its four images, and a derived class can exchange two of them.
 */
#include "Interface/Controls/CPictureButton.h"

#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/ControlDrawing.h"

CPictureButton::CPictureButton(CInterface* parent, const RECT& rect, std::int32_t hotKey,
                               CButtonIntHandler* handler, ITransImage* normal, ITransImage* highlighted,
                               ITransImage* pressed, ITransImage* disabled)
    : CButtonInterf(parent, rect, hotKey, handler), m_normal(normal), m_highlighted(highlighted),
      m_pressed(pressed), m_disabled(disabled)
{
}

CPictureButton::~CPictureButton() = default;

void CPictureButton::Draw(IDisplay* display)
{
  if (!display)
    return;
  CButtonInterf::Draw(display);
  ITransImage* image = m_normal.get();
  switch (GetState())
  {
  case IS_HIGHLIGHTED:
    image = m_highlighted.get();
    break;
  case IS_PRESSED:
    image = m_pressed.get();
    break;
  case IS_DISABLED:
    image = m_disabled.get();
    break;
  // States without a case of their own keep the normal image.
  default:
    break;
  }
  const RECT& rect = GetRect();
  RECT clip;
  if (image && ClipToDisplay(clip, display, rect))
    image->Draw(display, POINT{rect.left, rect.top}, &clip);
}

// The caller's pointers receive the old images, so none is deleted, and a second call with the
// same pointers puts the first pair back.
void CPictureButton::SwapImages(std::unique_ptr<ITransImage>& normal,
                                std::unique_ptr<ITransImage>& highlighted)
{
  m_normal.swap(normal);
  m_highlighted.swap(highlighted);
}
