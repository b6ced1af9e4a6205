/*
 * Makes a group of toggle buttons act as a single choice. Mouse buttons and keys are offered to
 * the unselected toggles in turn, with m_current noting which one is being asked. When that toggle
 * reacts, OnToggle makes m_current the selection and tells the handler; SetSelected called
 * directly changes the buttons without telling it.
 */
#include "Interface/Controls/CRadioButtonInterf.h"

#include "Base/RectHelpers.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Handlers/CToggleHandler.h"

CRadioButtonInterf::CRadioButtonInterf(CInterface* parent, CRButtonHandler* handler)
    : CInterface(parent, RECT{}), m_handler(handler)
{
}

CRadioButtonInterf::~CRadioButtonInterf() = default;

void CRadioButtonInterf::SetHandler(CRButtonHandler* handler)
{
  m_handler.reset(handler);
}

CToggleButton* CRadioButtonInterf::GetButton(int index) const
{
  return index >= 0 && index < GetCount() ? m_toggles[static_cast<std::size_t>(index)] : nullptr;
}

int CRadioButtonInterf::AddButton(CToggleButton* toggle)
{
  m_toggles.push_back(toggle);
  toggle->SetToggleHandler(new CToggleHandlerTempl<CRadioButtonInterf>(this, &CRadioButtonInterf::OnToggle));
  AddChild(toggle);
  toggle->SetParent(this);
  // The argument does not matter, since SetRect works out the rectangle around all buttons; the
  // new one must already be in the list to be counted.
  SetRect(RECT{});
  if (m_selected < 0)
    SetSelected(0);
  return GetCount() - 1;
}

bool CRadioButtonInterf::SetRect(const RECT&)
{
  RECT all{};
  for (CToggleButton* toggle : m_toggles)
    UnionRect(all, all, toggle->GetRect());
  return CInterface::SetRect(all);
}

// Returns the index selected before, or 0 when the index is out of range and nothing changes.
int CRadioButtonInterf::SetSelected(int index)
{
  if (index < 0 || index >= GetCount())
    return 0;
  const int previous = m_selected;
  if (CToggleButton* old = GetButton(previous); old && previous != index)
  {
    old->SetChecked(false);
    old->SetState(IS_NORMAL);
  }
  m_selected = index;
  m_toggles[static_cast<std::size_t>(index)]->SetChecked(true);
  m_toggles[static_cast<std::size_t>(index)]->SetState(IS_HIGHLIGHTED);
  return previous;
}

void CRadioButtonInterf::SetButtonStates(const std::vector<std::pair<int, bool>>& states)
{
  if (static_cast<int>(states.size()) == GetCount())
    return;
  for (const auto& [index, enabled] : states)
  {
    CToggleButton* toggle = GetButton(index);
    if (toggle == nullptr)
      return;
    toggle->SetChecked(false);
    toggle->SetState(enabled ? IS_NORMAL : IS_DISABLED);
  }
  // With no old selection, SetSelected does not set the previous button back to normal, which
  // would undo a disabled state given just above.
  m_selected = -1;
  int candidate = 0;
  // Finds the first button not listed as disabled: with 0 and 1 disabled and 2 enabled, the
  // candidate goes from 0 to 2. The disabled entries must come in ascending order for this count
  // to work.
  for (const auto& [index, enabled] : states)
    if (!enabled && index == candidate)
      ++candidate;
  SetSelected(candidate);
  Invalidate();
}

void CRadioButtonInterf::OnToggle(bool, CToggleButton*)
{
  SetSelected(m_current);
  Invalidate();
  if (m_handler)
    m_handler->OnSelect(m_selected);
}

int CRadioButtonInterf::OnMouseMove(const POINT& point)
{
  int changed = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (i != m_selected)
      changed |= m_toggles[static_cast<std::size_t>(i)]->OnMouseMove(point);
  return changed;
}

template <class Offer> int CRadioButtonInterf::OfferToUnselected(Offer offer)
{
  if (GetState() == IS_DISABLED)
    return 0;
  for (int i = 0; i < GetCount(); ++i)
  {
    if (i == m_selected)
      continue;
    // This must be set before the offer, because the toggle's callback runs inside it and OnToggle
    // reads the index from here. Passing over the selected button keeps a click from switching it
    // off.
    m_current = i;
    if (offer(*m_toggles[static_cast<std::size_t>(i)]))
      return 1;
  }
  return 0;
}

int CRadioButtonInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  return OfferToUnselected([&](CToggleButton& toggle) { return toggle.OnMouseButton(message, point); });
}

int CRadioButtonInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  return OfferToUnselected([&](CToggleButton& toggle) { return toggle.OnKey(key, keyData); });
}

CInterface* CRadioButtonInterf::GetChildAt(const POINT& point)
{
  for (int i = 0; i < GetCount(); ++i)
    if (i != m_selected && m_toggles[static_cast<std::size_t>(i)]->HitTest(point))
      return m_toggles[static_cast<std::size_t>(i)];
  return CInterface::GetChildAt(point);
}
