/*
 * Shows one message box at a time and passes its answer to the menu's callback. Show looks the
 * text up and hands over to ShowText, which replaces any open box; the button's answer arrives in
 * OnClosed.
 */
#include "Menus/Screens/CMenuBox.h"

#include "Base/CKelmoraID.h"
#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Menus/Phase/CMenuScreens.h"

CMenuBox::CMenuBox(CMenuScreens& screens) : m_screens(screens) {}

CMenuBox::~CMenuBox()
{
  m_closed = nullptr;
  Close();
}

void CMenuBox::Show(const char* textId, int kind, Closed closed)
{
  ShowText(InterfText(CKelmoraID(textId)), kind, std::move(closed));
}

void CMenuBox::ShowText(const char* text, int kind, Closed closed)
{
  // A replaced box goes without its callback being run.
  Close();
  m_closed = std::move(closed);
  m_box = new CKelmoraMsgBox(
      text, kind, new CKelMsgBoxButtonHandlerTempl<CMenuBox>(this, &CMenuBox::OnClosed), nullptr, false);
  if (CInterfManager* manager = CInterfManager::Find())
    manager->ShowInterface(m_box);
}

void CMenuBox::Close()
{
  if (m_box == nullptr)
    return;
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(m_box);
  // The box may be closing from its own button.
  m_screens.Retire(m_box);
  m_box = nullptr;
}

void CMenuBox::OnClosed(CKelmoraMsgBox*, bool yes)
{
  // The callback is moved out and runs last, so it can show another box without losing that box's
  // own callback.
  Closed closed = std::move(m_closed);
  m_closed = nullptr;
  Close();
  if (closed)
    closed(yes);
}
