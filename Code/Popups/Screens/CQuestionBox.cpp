/*
 * Keeps at most one message box open: Ask and Tell both go through Show, which closes the box
 * already there, stores the callback and shows the new one, and the box's button comes back
 * through OnAnswer. m_box is non-null exactly while a box is open, so Close does nothing when
 * there is none.
 */
#include "Popups/Screens/CQuestionBox.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"

#include <utility>

namespace
{
constexpr int kQuestionBoxOneButton = 0;
constexpr int kQuestionBoxYesNo = 1;
}

CQuestionBox::~CQuestionBox()
{
  Close();
}

void CQuestionBox::Ask(const std::string& text, std::function<void()> onYes)
{
  Show(text, kQuestionBoxYesNo, std::move(onYes));
}

void CQuestionBox::Tell(const std::string& text)
{
  Show(text, kQuestionBoxOneButton, nullptr);
}

void CQuestionBox::Show(const std::string& text, int kind, std::function<void()> onYes)
{
  Close();
  m_onYes = std::move(onYes);
  m_box = new CKelmoraMsgBox(text.c_str(), kind,
                             new CKelMsgBoxButtonHandlerTempl<CQuestionBox>(this, &CQuestionBox::OnAnswer),
                             nullptr, false);
  if (CInterfManager* interfaces = CInterfManager::Find())
  {
    interfaces->ShowInterface(m_box);
  }
}

void CQuestionBox::Close()
{
  if (m_box == nullptr)
  {
    return;
  }
  if (CInterfManager* interfaces = CInterfManager::Find())
  {
    interfaces->HideInterface(m_box);
  }
  // The box may be the one whose button is being answered.
  DeleteLater(m_box);
  m_box = nullptr;
}

void CQuestionBox::OnAnswer(CKelmoraMsgBox*, bool yes)
{
  // Moved to a local because the callback may ask a new question, which overwrites m_onYes, or
  // destroy this object. For the same reason no member is touched once it has run.
  std::function<void()> onYes = std::move(m_onYes);
  Close();
  if (yes && onYes)
  {
    onYes();
  }
}
