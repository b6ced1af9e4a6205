#pragma once

#include "Interface/CInterface.h"

#include <memory>
#include <utility>
#include <vector>

class CRButtonHandler;
class CToggleButton;

// A group of toggle buttons of which exactly one is selected; the selected
// one ignores hover, clicks and its hot key.
class CRadioButtonInterf : public CInterface
{
public:
  CRadioButtonInterf(CInterface* parent, CRButtonHandler* handler);
  ~CRadioButtonInterf() override;

  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  // The argument is ignored: the group covers its toggles.
  bool SetRect(const RECT& rect) override;
  CInterface* GetChildAt(const POINT& point) override;

  int AddButton(CToggleButton* toggle);
  // Takes the handler; the previous one is deleted.
  void SetHandler(CRButtonHandler* handler);
  int GetCount() const { return static_cast<int>(m_toggles.size()); }
  CToggleButton* GetButton(int index) const;
  int GetSelected() const { return m_selected; }
  // Answers the previous index; an index outside the group answers 0 and
  // changes nothing. No handler call, no redraw.
  int SetSelected(int index);
  void OnToggle(bool checked, CToggleButton* toggle);
  // Enables or disables the listed buttons (pairs of index and enabled, in
  // ascending order), each left unchecked, then selects the first button
  // from 0 up that is not listed as disabled. A list of every button changes
  // nothing; an index outside the group stops the walk there.
  void SetButtonStates(const std::vector<std::pair<int, bool>>& states);

private:
  // Offers an event to every button but the selected one, each marked
  // current while it is asked; 1 when one of them took it.
  template <class Offer> int OfferToUnselected(Offer offer);

  std::unique_ptr<CRButtonHandler> m_handler;
  int m_selected = -1;
  std::vector<CToggleButton*> m_toggles;
  int m_current = -1;
};
