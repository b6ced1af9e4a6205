#pragma once

#include "Interface/DragDrop/IKelDropSource.h"

class CToggleButton;

// A drop source started by a toggle button: switching the button on drags
// the action (healing, reviving, training, dismissing), switching it off or
// cancelling the drag unchecks it. The game's actions add the cursor, the
// drawing and the end of the drag.
class CKelDropAction : public IKelDropSource
{
public:
  // Replaces the button's toggle handler.
  CKelDropAction(IKelDropManager* manager, CToggleButton* button);

  IKelDropManager* GetDropManager() override { return m_manager; }
  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  // Inside the button: left and top edges included, right and bottom not.
  bool HitTest(const POINT& point) override;
  void OnDragCancelled() override;
  virtual void OnToggle(bool on);

protected:
  CToggleButton* GetButton() const { return m_button; }

private:
  void OnButtonToggle(bool on, CToggleButton* button);

  CToggleButton* m_button;
  IKelDropManager* m_manager;
};
