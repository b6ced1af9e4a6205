#pragma once

#include "Interface/MsgBox/CQuestionBox.h"
#include "Interface/Screens/CFullScreenInterf.h"

#include <string>

class CDialogInterf;

namespace terramaker
{
class EditorMenuManager;

// The base of the editor's menus: a full-screen screen with its dialog
// built from the scripts, centred, each control's background painted from
// the dialog's artwork, the default cursor where nothing else has one, and
// the menu's message boxes.
class CMenuBase : public CFullScreenInterf
{
public:
  CMenuBase(EditorMenuManager& manager, const char* dialog);
  ~CMenuBase() override;

  CDialogInterf* GetDialog() const { return m_dialog; }
  const char* GetDialogName() const { return m_dialogName; }
  EditorMenuManager& Manager() { return m_manager; }
  // The menu's box: answers go to the menu, an open box closes with it.
  CQuestionBox& Box() { return m_box; }
  const CQuestionBox& GetBox() const { return m_box; }
  // Back to the main menu.
  void Back();

protected:
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);
  void SetText(const char* control, const std::string& text);

private:
  EditorMenuManager& m_manager;
  const char* m_dialogName;
  CDialogInterf* m_dialog = nullptr;
  CQuestionBox m_box;
};
}
