#pragma once

#include <functional>

class CKelmoraMsgBox;
class CMenuScreens;

// The one message box a menu shows over itself: a text with one button
// (kind 0), Yes and No (kind 1) or no button at all (kind 2, a box that only
// waits). Showing another replaces it; closing it by its button hides it
// and then runs what the menu gave for that. The menu owns it; a box still
// shown goes with the menu.
class CMenuBox
{
public:
  using Closed = std::function<void(bool yes)>;

  explicit CMenuBox(CMenuScreens& screens);
  ~CMenuBox();
  CMenuBox(const CMenuBox&) = delete;
  CMenuBox& operator=(const CMenuBox&) = delete;

  // The text of the interface texts' identifier.
  void Show(const char* textId, int kind, Closed closed = nullptr);
  // A text as it is.
  void ShowText(const char* text, int kind, Closed closed = nullptr);
  void Close();
  bool IsShown() const { return m_box != nullptr; }
  CKelmoraMsgBox* Get() const { return m_box; }

private:
  void OnClosed(CKelmoraMsgBox* box, bool yes);

  CMenuScreens& m_screens;
  CKelmoraMsgBox* m_box = nullptr;
  Closed m_closed;
};
