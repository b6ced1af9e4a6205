#pragma once

#include "Interface/Controls/CPictureButton.h"

#include <memory>

class CToggleHandler;

// A picture button with a checked state, shown by two more images (checked
// normal and checked highlighted); each click flips the state.
class CToggleButton : public CPictureButton
{
public:
  CToggleButton(CInterface* parent, const RECT& rect, std::int32_t hotKey, CToggleHandler* handler,
                ITransImage* normal, ITransImage* highlighted, ITransImage* pressed, ITransImage* disabled,
                ITransImage* checkedNormal, ITransImage* checkedHighlighted);
  ~CToggleButton() override;

  void Draw(IDisplay* display) override;

  bool IsChecked() const { return m_checked; }
  // Stores the flag only: no redraw, no handler call.
  void SetChecked(bool checked) { m_checked = checked; }
  void SetToggleHandler(CToggleHandler* handler);
  void OnClick();

private:
  std::unique_ptr<ITransImage> m_checkedNormal;
  std::unique_ptr<ITransImage> m_checkedHighlighted;
  bool m_checked = false;
  std::unique_ptr<CToggleHandler> m_handler;
};
