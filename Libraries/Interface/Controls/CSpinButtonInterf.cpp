/*
 * Steps through a list of texts with two arrow buttons and shows the selected one in a text box.
 * Clicks reach Step, which asks SetSelected for the neighbouring index and calls the spin handler
 * if the selection moved; setting the index or the options from code calls no handler. Two
 * rectangles are kept: GetRect answers the value box's, while the base holds a larger area that
 * also covers the arrows. The value box is not added as a child, so drawing and input are passed
 * to it explicitly.
 */
#include "Interface/Controls/CSpinButtonInterf.h"

#include "Base/RectHelpers.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CSpinButtonIntHandler.h"

#include <string>

CSpinButtonInterf::CSpinButtonInterf(CInterface* parent, const RECT& rect, CButtonInterf* increase,
                                     CButtonInterf* decrease)
    : CInterface(parent, rect), m_increase(increase), m_decrease(decrease)
{
  if (increase)
  {
    increase->SetParent(this);
    increase->SetClickHandler(
        new CButtonIntHandlerTempl<CSpinButtonInterf>(this, &CSpinButtonInterf::OnIncrease));
    AddChild(increase);
  }
  if (decrease)
  {
    decrease->SetParent(this);
    decrease->SetClickHandler(
        new CButtonIntHandlerTempl<CSpinButtonInterf>(this, &CSpinButtonInterf::OnDecrease));
    AddChild(decrease);
  }
  // Created after the arrows are wired; until then GetRect falls back on the base rectangle.
  m_valueBox = std::make_unique<CTextBoxInterf>(this, CInterface::GetRect());
  m_valueBox->SetHAlign(1);
  m_valueBox->SetVAlign(1);
  SetSelected(0);
  CoverButtons(rect);
}

CSpinButtonInterf::~CSpinButtonInterf()
{
  // The box has this object as its parent, so it goes while the other members still exist. The
  // reset clears the pointer before deleting, so GetRect would answer the base rectangle
  // meanwhile.
  m_valueBox.reset();
}

void CSpinButtonInterf::CoverButtons(const RECT& rect)
{
  RECT all = rect;
  for (CButtonInterf* button : {m_increase, m_decrease})
    if (button)
      UnionRect(all, all, button->GetRect());
  // Calls the base version on purpose: the override would set the value box and come back here
  // without end. A value from 50 to 100 with arrows at 30 to 50 and 100 to 120 gives an area from
  // 30 to 120.
  CInterface::SetRect(all);
}

const RECT& CSpinButtonInterf::GetRect()
{
  return m_valueBox ? m_valueBox->GetRect() : CInterface::GetRect();
}

bool CSpinButtonInterf::SetRect(const RECT& rect)
{
  // When the box refuses the rectangle, the covered area stays unchanged too.
  if (!m_valueBox || !m_valueBox->SetRect(rect))
    return false;
  CoverButtons(rect);
  return true;
}

void CSpinButtonInterf::MoveTo(const POINT& point)
{
  // The base would move the whole area, arrows included, into the value's
  // place: the value would then cover and hide the arrows.
  const RECT value = GetRect();
  // The arrows shift by the same distance as the value: moving it from 50, 10 to 70, 15 takes an
  // arrow at 30, 10 to 50, 15.
  const std::int32_t dx = point.x - value.left;
  const std::int32_t dy = point.y - value.top;
  for (CButtonInterf* button : {m_increase, m_decrease})
    if (button)
    {
      const RECT& own = button->GetRect();
      button->MoveTo(POINT{own.left + dx, own.top + dy});
    }
  // Must follow the arrows' move, because SetRect unites the value with the places the arrows have
  // at that moment.
  SetRect(RECT{value.left + dx, value.top + dy, value.right + dx, value.bottom + dy});
}

bool CSpinButtonInterf::HitTest(const POINT& point)
{
  return CInterface::HitTest(point);
}

void CSpinButtonInterf::SetSpinHandler(CSpinButtonIntHandler* handler)
{
  // The spin owns its handler; resetting to the same pointer would delete it while still in use.
  if (handler != m_handler.get())
    m_handler.reset(handler);
}

void CSpinButtonInterf::SetOptions(const std::vector<std::string>& values)
{
  if (values.empty())
    return;
  m_values.clear();
  // Longer texts are cut to kMaxValue characters.
  for (const std::string& value : values)
    m_values.push_back(value.substr(0, kMaxValue));
  // Set directly, since SetSelected refuses the index already selected and would leave the old
  // text showing when that is 0.
  m_selected = 0;
  m_valueBox->SetText(m_values[0].c_str());
  if (IsActive())
    m_valueBox->Invalidate();
}

void CSpinButtonInterf::SetNumberOptions(const std::vector<int>& values)
{
  std::vector<std::string> texts;
  for (const int value : values)
    texts.push_back(std::to_string(value));
  SetOptions(texts);
}

int CSpinButtonInterf::SetSelected(int index)
{
  // The ends do not wrap: with three values, 3 and -1 are refused. Before any options are set the
  // index stays -1.
  if (m_values.empty() || index < 0 || index >= static_cast<int>(m_values.size()) || index == m_selected)
    return m_selected;
  const int previous = m_selected;
  m_selected = index;
  m_valueBox->SetText(m_values[static_cast<std::size_t>(index)].c_str());
  if (IsActive())
    m_valueBox->Invalidate();
  return previous;
}

// The pointer stays valid until the options are replaced; an index outside the list gives an empty
// text.
const char* CSpinButtonInterf::GetValue(int index) const
{
  if (index < 0 || index >= static_cast<int>(m_values.size()))
    return "";
  return m_values[static_cast<std::size_t>(index)].c_str();
}

void CSpinButtonInterf::Step(int delta)
{
  const int previous = m_selected;
  SetSelected(m_selected + delta);
  // At either end SetSelected leaves the index alone, so the handler hears nothing.
  if (m_selected != previous && m_handler)
    m_handler->OnChange(this);
}

void CSpinButtonInterf::OnIncrease()
{
  Step(1);
}

void CSpinButtonInterf::OnDecrease()
{
  Step(-1);
}

void CSpinButtonInterf::SetFont(const CFontHandle& font)
{
  m_valueBox->SetFont(font);
}

void CSpinButtonInterf::SetColor(std::uint32_t colour)
{
  m_valueBox->SetColor(colour);
}

void CSpinButtonInterf::SetEraseBgHandler(CEraseBgHandler* handler)
{
  // The value box takes ownership of the handler.
  m_valueBox->SetEraseBgHandler(handler);
}

InterfaceState CSpinButtonInterf::SetState(InterfaceState state)
{
  // An arrow keeps its own hover and press states while the spin is live.
  const bool disabled = state == IS_DISABLED;
  // An arrow is touched only if its disabled state differs from the wanted one, so a hovered arrow
  // stays hovered when the spin is set to normal.
  for (CButtonInterf* button : {m_increase, m_decrease})
    if (button && disabled != (button->GetState() == IS_DISABLED))
    {
      button->SetState(disabled ? IS_DISABLED : IS_NORMAL);
      button->Invalidate();
    }
  return CInterface::SetState(state);
}

void CSpinButtonInterf::Draw(IDisplay* display)
{
  CInterface::Draw(display);
  // Not a child, so the base does not draw it.
  m_valueBox->Draw(display);
}

// Asks the arrows first, then the value box, and stops at the first part that takes the event.
template <class Visit> int CSpinButtonInterf::OfferToParts(Visit visit)
{
  for (CInterface* part : {static_cast<CInterface*>(m_increase), static_cast<CInterface*>(m_decrease),
                           static_cast<CInterface*>(m_valueBox.get())})
    if (part && visit(part))
      return 1;
  return 0;
}

int CSpinButtonInterf::OnMouseMove(const POINT& point)
{
  // Unlike OfferToParts this does not stop early: a part the pointer has just left must hear of
  // the move as well as the one it entered.
  int changed = 0;
  for (CInterface* part : {static_cast<CInterface*>(m_increase), static_cast<CInterface*>(m_decrease),
                           static_cast<CInterface*>(m_valueBox.get())})
    if (part)
      changed |= part->OnMouseMove(point);
  return changed;
}

int CSpinButtonInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (GetState() == IS_DISABLED)
    return 0;
  return OfferToParts([&](CInterface* part) { return part->OnMouseButton(message, point) != 0; });
}

int CSpinButtonInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (GetState() == IS_DISABLED)
    return 0;
  return OfferToParts([&](CInterface* part) { return part->OnKey(key, keyData) != 0; });
}
