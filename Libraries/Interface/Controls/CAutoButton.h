#pragma once

#include "Interface/Controls/CButtonInterf.h"

#include <cstdint>
#include <memory>

class CPictureButton;

// Wraps a picture button so that holding it down clicks it again on every
// tick of a repeat timer; the release clicks once more. Keys do not click it.
class CAutoButton : public CButtonInterf
{
public:
  CAutoButton(CPictureButton* button, std::uint32_t period);
  ~CAutoButton() override;

  void Draw(IDisplay* display) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool IsActive() override;
  const RECT& GetRect() override;
  bool SetRect(const RECT& rect) override;
  bool HitTest(const POINT& point) override;
  void MoveTo(const POINT& point) override;
  void CenterIn(const RECT* rect) override;
  InterfaceState GetState() override;
  InterfaceState SetState(InterfaceState state) override;
  CInterface* GetParent() override;
  void SetParent(CInterface* parent) override;
  void SetClickHandler(CButtonIntHandler* handler) override;
  void SetHotKey(std::int32_t key) override;

  // The repeat timer's tick: clicks the wrapped button while it is held.
  void OnRepeat();
  bool IsRepeating() const { return m_timer != 0; }
  CPictureButton* GetButton() const { return m_button.get(); }

private:
  std::unique_ptr<CPictureButton> m_button;
  int m_timer = 0;
  std::uint32_t m_period = 0;
};
