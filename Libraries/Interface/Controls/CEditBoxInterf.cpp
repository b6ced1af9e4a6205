/*
 * Runs a text entry field: it holds the real text and keeps a caret model and an inner text box in
 * step with it. Key presses arrive in OnKey and typed characters in OnCharacter; both work on a
 * copy of the text and pass it with the wanted caret position to Edit, which stores it through
 * SetText. After the text or caret changes, ShowCaretPart must run, because the inner box is given
 * only the part the caret model chooses. The focus is not stored here but asked from the registry
 * that the boxes share.
 */
#include "Interface/Controls/CEditBoxInterf.h"

#include "Base/Shell/CUIManager.h"
#include "Interface/Controls/CCaretManagement.h"
#include "Interface/Controls/CEditBoxFocus.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Controls/EditFilter.h"
#include "Interface/Handlers/CEditBoxHandler.h"
#include "Platform/Input/InputTimes.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"

#include <string>

namespace
{
// The control character a key press stands for, 0 for the others.
std::uint16_t ControlCharacter(unsigned key)
{
  switch (key)
  {
  case VK_TAB:
    return 9;
  case VK_BACK:
    return 8;
  case VK_RETURN:
    return 13;
  case VK_ESCAPE:
    return 27;
  default:
    return 0;
  }
}
}

CEditBoxInterf::CEditBoxInterf(CInterface* parent, const RECT& rect, std::int32_t maxLength,
                               CEditBoxHandler* handler)
    : CInterface(parent, rect), m_handler(handler), m_caret(std::make_unique<CCaretManagement>(this)),
      m_maxLength(maxLength), m_focus(CEditBoxFocus::Get())
{
  m_focus->Register(this);
  m_textBox = new CTextBoxInterf(this, GetRect());
  m_textBox->SetMarkup(false);
  m_textBox->SetColor(0xFFFFFF);
  m_textBox->SetBgColor(0);
  AddChild(m_textBox);
  m_blinkTimer =
      AddTimer(new CTimerHandlerTempl<CEditBoxInterf>(this, &CEditBoxInterf::OnBlink), GetCaretBlinkTime());
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    m_characterHandler = shell->AddMsgHandler(
        WM_CHAR, new CMsgHandlerTempl<CEditBoxInterf>(this, &CEditBoxInterf::OnCharacter));
}

CEditBoxInterf::~CEditBoxInterf()
{
  // Zero means that no character handler was added, as when there was no shell at construction.
  // The shell is fetched again because it may be gone by now.
  if (m_characterHandler != 0)
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveMsgHandler(WM_CHAR, m_characterHandler);
  // The registry holds plain pointers, so the box has to leave it before it is destroyed.
  m_focus->Unregister(this);
  RemoveTimer(m_blinkTimer);
}

void CEditBoxInterf::SetText(const char* text)
{
  m_text = text ? text : "";
  // The caret follows the shown text: one mark for each character.
  m_caret->Layout(ShownText().c_str());
  // A one-line box without the focus shows the start of its text.
  if (!HasFocus())
    m_caret->ShowFromStart();
  ShowCaretPart();
}

void CEditBoxInterf::OfferText(const char* text)
{
  std::string taken;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c)
  {
    // A character the filter refuses is skipped, while the first one that does not fit ends the
    // loop. With a maximum length of 3 and all characters accepted, "abcd" gives "abc". The result
    // replaces the old text, and a null pointer empties the box.
    if (!IsCharacterAccepted(m_filter, static_cast<std::uint8_t>(*c)))
      continue;
    if (!Takes(taken + *c))
      break;
    taken += *c;
  }
  SetText(taken.c_str());
}

std::string CEditBoxInterf::ShownText() const
{
  return m_masked ? std::string(m_text.size(), '*') : m_text;
}

void CEditBoxInterf::ShowCaretPart()
{
  m_textBox->SetText(m_caret->ShownPart(ShownText()).c_str());
}

void CEditBoxInterf::OnFocusLost()
{
  m_caret->ShowFromStart();
  ShowCaretPart();
}

const char* CEditBoxInterf::GetText() const
{
  return m_text.c_str();
}

void CEditBoxInterf::SetMasked(bool masked)
{
  m_masked = masked;
  // The copy keeps SetText from assigning m_text out of its own buffer. Setting the text again
  // lays out the marks or the plain characters for the new mode.
  const std::string text = m_text;
  SetText(text.c_str());
  Invalidate();
}

const char* CEditBoxInterf::GetShownText() const
{
  return m_textBox->GetText();
}

void CEditBoxInterf::SetHandler(CEditBoxHandler* handler)
{
  m_handler.reset(handler);
}

void CEditBoxInterf::SetFont(const CFontHandle& font)
{
  m_textBox->SetFont(font);
  m_caret->SetFont(font);
  m_caret->Layout(ShownText().c_str());
  if (!HasFocus())
    m_caret->ShowFromStart();
  ShowCaretPart();
}

void CEditBoxInterf::SetColor(std::uint32_t colour)
{
  m_textBox->SetColor(colour);
  m_caret->SetColor(colour);
}

void CEditBoxInterf::SetBgColor(std::uint32_t colour)
{
  m_textBox->SetBgColor(colour);
}

void CEditBoxInterf::SetEraseBgHandler(CEraseBgHandler* handler)
{
  m_textBox->SetEraseBgHandler(handler);
}

POINT CEditBoxInterf::MoveCaretToEnd()
{
  const POINT point = m_caret->MoveTextEnd();
  ShowCaretPart();
  return point;
}

bool CEditBoxInterf::HasFocus() const
{
  return m_focus->HasFocus(const_cast<CEditBoxInterf*>(this));
}

void CEditBoxInterf::OnBlink()
{
  if (!IsActive())
    return;
  m_caret->ToggleVisible();
  Invalidate();
}

void CEditBoxInterf::Edit(std::string text, int caretPosition)
{
  // SetText lays the text out anew and leaves the caret at its end, which can scroll a one-line
  // box. The first shown character is therefore saved before and put back before SetPosition, so
  // that the view scrolls from where the user left it.
  const int first = m_caret->GetFirstShown();
  SetText(text.c_str());
  m_caret->SetFirstShown(first);
  m_caret->SetPosition(caretPosition);
  ShowCaretPart();
  Invalidate();
}

// The order decides what the owner's handler can take: Tab and Backspace are dealt with before it
// is asked, while Delete and the caret keys reach the box only if it declines them. Enter and
// Escape come to the handler with the characters 13 and 27. A return of 0 leaves the key to the
// caller.
int CEditBoxInterf::OnKey(std::uint16_t key, std::uint16_t)
{
  if (!HasFocus() || GetState() == IS_DISABLED)
    return 0;
  const std::uint16_t character = ControlCharacter(key);
  if (character == 9)
  {
    if (GetAsyncKeyState(VK_SHIFT) & 0x8000)
      m_focus->FocusPrevious(this);
    else
      m_focus->FocusNext(this);
    return 1;
  }
  std::string text = GetText();
  int position = m_caret->GetPosition();
  if (character == 8)
  {
    // The caret stands between characters, so Backspace removes the one before it: at position 3
    // in "abc" it erases index 2 and the caret goes to 2. At position 0 the text stays, but the
    // key still counts as handled.
    if (position >= 1 && position <= static_cast<int>(text.size()))
    {
      text.erase(static_cast<std::size_t>(position - 1), 1);
      --position;
    }
    Edit(text, position);
    return 1;
  }
  if (m_handler && m_handler->OnKey(key, character))
    return 1;
  if (key == VK_DELETE)
  {
    // Delete removes the character after the caret, so the position stays the same; at the end of
    // the text there is nothing to erase.
    if (position >= 0 && position < static_cast<int>(text.size()))
      text.erase(static_cast<std::size_t>(position), 1);
    position = std::min(position, static_cast<int>(text.size()));
    Edit(text, position);
    return 1;
  }
  if (m_caret->HandleKey(key))
  {
    ShowCaretPart();
    Invalidate();
    return 1;
  }
  return 0;
}

void CEditBoxInterf::OnCharacter(WPARAM wParam, LPARAM)
{
  if (!IsActive() || !HasFocus() || GetState() == IS_DISABLED)
    return;
  const std::uint8_t character = static_cast<std::uint8_t>(wParam);
  // Key 0 marks a typed character as opposed to a key press. The handler sees it before the filter
  // does and can keep it out of the text.
  if (m_handler && m_handler->OnKey(0, character))
    return;
  // Backspace, Tab, Enter and Escape are dealt with as key presses in OnKey, so their characters
  // must not enter the text here.
  if (character == 0 || character == 8 || character == 9 || character == 10 || character == 13 ||
      character == 27 || !IsCharacterAccepted(m_filter, character))
    return;
  std::string text = GetText();
  // With the caret at 1 in "ac", typing b gives "abc" and puts the caret at 2. The limits are
  // checked on the finished copy, so a refused character leaves both text and caret untouched.
  const int position = std::min(m_caret->GetPosition(), static_cast<int>(text.size()));
  text.insert(static_cast<std::size_t>(position), 1, static_cast<char>(character));
  if (Takes(text))
    Edit(text, position + 1);
}

bool CEditBoxInterf::Takes(const std::string& text) const
{
  if (static_cast<int>(text.size()) > m_maxLength)
    return false;
  const CFontHandle font = m_textBox->GetFont();
  // Without a width limit or a valid font only the length counts.
  if (m_maxWidth <= 0 || !font.IsValid())
    return true;
  SIZE size{};
  font.MeasureString(size, text.c_str(), static_cast<int>(text.size()));
  return size.cx <= m_maxWidth;
}

int CEditBoxInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // Taking the focus puts the caret at the end of the text, wherever the click fell. A click in
  // the box that already has the focus leaves the caret alone.
  if (message == WM_LBUTTONDOWN && HitTest(point) && !HasFocus())
  {
    m_focus->SetFocus(this);
    Invalidate();
  }
  return CInterface::OnMouseButton(message, point);
}

void CEditBoxInterf::Draw(IDisplay* display)
{
  if (!display)
    return;
  CInterface::Draw(display);
  // An empty field on dark leather still shows where it is.
  DrawControlFrame(display, GetRect());
  if (HasFocus())
    m_caret->Draw(display, true);
}

bool CEditBoxInterf::SetRect(const RECT& rect)
{
  const bool accepted = CInterface::SetRect(rect);
  if (accepted && m_textBox)
    return m_textBox->SetRect(rect);
  return accepted;
}

void CEditBoxInterf::MoveTo(const POINT& point)
{
  const RECT& rect = GetRect();
  // The size is kept: a box from x 10 to 110 moved to x 50 ends at 50 + 110 - 10 = 150.
  SetRect(RECT{point.x, point.y, point.x + rect.right - rect.left, point.y + rect.bottom - rect.top});
}

InterfaceState CEditBoxInterf::SetState(InterfaceState state)
{
  const InterfaceState result = CInterface::SetState(state);
  if (state == IS_DISABLED)
    m_focus->FocusNext(this);
  return result;
}

void CEditBoxInterf::SetParent(CInterface* parent)
{
  // The registry finds a box through its current parent, so the box must leave the old group
  // before the parent changes and join the new one after.
  m_focus->Unregister(this);
  CInterface::SetParent(parent);
  m_focus->Register(this);
}
