/*
 * Routes the base button's click to OnClick, which flips the checked flag, asks for a redraw and
 * then tells the toggle handler, if there is one.
 */
#include "Interface/Controls/CToggleButton.h"

#include "Engine/Images/ITransImage.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CToggleHandler.h"

CToggleButton::CToggleButton(CInterface* parent, const RECT& rect, std::int32_t hotKey,
                             CToggleHandler* handler, ITransImage* normal, ITransImage* highlighted,
                             ITransImage* pressed, ITransImage* disabled, ITransImage* checkedNormal,
                             ITransImage* checkedHighlighted)
    : CPictureButton(parent, rect, hotKey, nullptr, normal, highlighted, pressed, disabled),
      m_checkedNormal(checkedNormal), m_checkedHighlighted(checkedHighlighted), m_handler(handler)
{
  SetClickHandler(new CButtonIntHandlerTempl<CToggleButton>(this, &CToggleButton::OnClick));
}

CToggleButton::~CToggleButton() = default;

void CToggleButton::SetToggleHandler(CToggleHandler* handler)
{
  m_handler.reset(handler);
}

void CToggleButton::OnClick()
{
  m_checked = !m_checked;
  Invalidate();
  // The flag has already changed here, so the handler receives the new state.
  if (m_handler)
    m_handler->OnToggle(m_checked, this);
}

void CToggleButton::Draw(IDisplay* display)
{
  if (!m_checked)
  {
    CPictureButton::Draw(display);
    return;
  }
  // The base draws from its own images, so the checked pair takes their place for one call; the
  // same swap afterwards puts them back for the unchecked look.
  SwapImages(m_checkedNormal, m_checkedHighlighted);
  CPictureButton::Draw(display);
  SwapImages(m_checkedNormal, m_checkedHighlighted);
}
