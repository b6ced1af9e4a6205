#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Text/CFontHandle.h"
#include "Interface/CInterface.h"

#include <cstdint>
#include <memory>
#include <string>

class CCaretManagement;
class CEditBoxFocus;
class CEditBoxHandler;
class CEraseBgHandler;
class CTextBoxInterf;

// The text-entry control: an inner text box shows the text, a caret marks
// the place of editing, typed characters (Windows-1252 bytes from the
// shell's WM_CHAR) are filtered and limited in number and width, and Tab and
// Shift+Tab move the focus among the edit boxes of the same parent. A box
// too low for two lines keeps its text on one line: with the focus it shows
// the part around the caret, without it the start.
class CEditBoxInterf : public CInterface
{
public:
  CEditBoxInterf(CInterface* parent, const RECT& rect, std::int32_t maxLength, CEditBoxHandler* handler);
  ~CEditBoxInterf() override;

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  bool SetRect(const RECT& rect) override;
  void MoveTo(const POINT& point) override;
  InterfaceState SetState(InterfaceState state) override;
  void SetParent(CInterface* parent) override;

  // Null is the empty text; the caret goes to the end.
  void SetText(const char* text);
  // Puts in what typing the text would: the characters the filter lets
  // through, up to the first that would make the text longer or wider than
  // the box takes (a name the program proposes).
  void OfferText(const char* text);
  // The text typed, also in a masked box.
  const char* GetText() const;
  // A masked box (a password) shows one '*' for each character it holds.
  void SetMasked(bool masked);
  // What the box shows: a one-line box the part of its text that fits.
  const char* GetShownText() const;
  void SetFont(const CFontHandle& font);
  void SetColor(std::uint32_t colour);
  void SetBgColor(std::uint32_t colour);
  void SetEraseBgHandler(CEraseBgHandler* handler);
  // The owner's key handler (taken), replacing the one it had.
  void SetHandler(CEditBoxHandler* handler);
  void SetFilter(std::int32_t mode) { m_filter = mode; }
  void SetMaxLength(std::int32_t length) { m_maxLength = length; }
  // The widest text, in pixels of the box's font, that the box takes on one
  // line: what the controls that show it again hold. 0 sets no limit.
  void SetMaxWidth(std::int32_t pixels) { m_maxWidth = pixels; }
  POINT MoveCaretToEnd();
  void OnBlink();
  // A typed character (the shell's WM_CHAR): taken by the box with the focus
  // of the shown screen.
  void OnCharacter(WPARAM character, LPARAM);
  bool HasFocus() const;
  // The focus went to another box of the group.
  void OnFocusLost();
  CCaretManagement& GetCaret() { return *m_caret; }

private:
  void Edit(std::string text, int caretPosition);
  // The text as the box draws it: a masked box one mark for each character.
  std::string ShownText() const;
  // Whether the text is within the length and the width the box takes.
  bool Takes(const std::string& text) const;
  // The inner text box shows the part of the text around the caret.
  void ShowCaretPart();

  CTextBoxInterf* m_textBox = nullptr;
  std::string m_text;
  bool m_masked = false;
  std::unique_ptr<CEditBoxHandler> m_handler;
  std::unique_ptr<CCaretManagement> m_caret;
  std::int32_t m_filter = 2;
  std::int32_t m_maxLength = 0;
  std::int32_t m_maxWidth = 0;
  int m_blinkTimer = 0;
  int m_characterHandler = 0;
  SmartPtr<CEditBoxFocus> m_focus;
};
