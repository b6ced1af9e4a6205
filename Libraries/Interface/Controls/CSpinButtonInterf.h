#pragma once

#include "Engine/Text/CFontHandle.h"
#include "Interface/CInterface.h"

#include <memory>
#include <string>
#include <vector>

class CButtonInterf;
class CEraseBgHandler;
class CSpinButtonIntHandler;
class CTextBoxInterf;

// Steps through a fixed list of values with two buttons; the value shows as
// centred text between them.
class CSpinButtonInterf : public CInterface
{
public:
  static constexpr std::size_t kMaxValue = 256;

  CSpinButtonInterf(CInterface* parent, const RECT& rect, CButtonInterf* increase, CButtonInterf* decrease);
  ~CSpinButtonInterf() override;

  void Draw(IDisplay* display) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  // The value box's rectangle.
  const RECT& GetRect() override;
  bool SetRect(const RECT& rect) override;
  // The point is where the value's corner goes; the arrows go with it.
  void MoveTo(const POINT& point) override;
  bool HitTest(const POINT& point) override;
  // A disabled spin shows its arrows disabled too.
  InterfaceState SetState(InterfaceState state) override;
  virtual void SetSpinHandler(CSpinButtonIntHandler* handler);

  // An empty list changes nothing; otherwise index 0 is selected and shown.
  void SetOptions(const std::vector<std::string>& values);
  void SetNumberOptions(const std::vector<int>& values);
  // Answers the previous index, or the current one when refused.
  int SetSelected(int index);
  int GetSelected() const { return m_selected; }
  const char* GetValue(int index) const;
  void OnIncrease();
  void OnDecrease();
  void SetFont(const CFontHandle& font);
  void SetColor(std::uint32_t colour);
  void SetEraseBgHandler(CEraseBgHandler* handler);
  CTextBoxInterf* GetValueBox() const { return m_valueBox.get(); }

private:
  void Step(int delta);
  void CoverButtons(const RECT& rect);
  template <class Visit> int OfferToParts(Visit visit);

  int m_selected = -1;
  std::unique_ptr<CTextBoxInterf> m_valueBox;
  CButtonInterf* m_increase = nullptr;
  CButtonInterf* m_decrease = nullptr;
  std::unique_ptr<CSpinButtonIntHandler> m_handler;
  std::vector<std::string> m_values;
};
