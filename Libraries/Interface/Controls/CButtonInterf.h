#pragma once

#include "Interface/CInterface.h"

#include <cstdint>
#include <memory>

class CButtonIntHandler;
class CEraseBgHandler;

// A push button: highlighted under the mouse, pressed while the left button
// is held inside it, clicked when released inside or by its hot key.
// Dragging out of a pressed button cancels the press. A screen shown over
// the button's takes the pointer: the button goes dark and lets go, and
// lights again when its screen is on top only if the pointer stands on it.
class CButtonInterf : public CInterface
{
public:
  CButtonInterf(CInterface* parent, const RECT& rect, std::int32_t hotKey, CButtonIntHandler* handler);
  ~CButtonInterf() override;

  void Draw(IDisplay* display) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;
  InterfaceState SetState(InterfaceState state) override;

  virtual void SetClickHandler(CButtonIntHandler* handler);
  virtual void SetHotKey(std::int32_t key);
  // Calls the button's click handler, when it has one.
  virtual void Click(CButtonInterf* button);

  void SetEraseBgHandler(CEraseBgHandler* handler);
  std::int32_t GetHotKey() const { return m_hotKey; }
  bool IsHeld() const { return m_held; }

protected:
  // Applies the state the point gives; true when the state changed.
  bool UpdateState(const POINT& point);

private:
  bool OnIdle();
  // Shows the state as it is, redrawn when it changed.
  void ShowState(InterfaceState state);

  std::int32_t m_hotKey = 0;
  std::unique_ptr<CButtonIntHandler> m_click;
  bool m_held = false;
  int m_idleId = 0;
  std::unique_ptr<CEraseBgHandler> m_erase;
};
