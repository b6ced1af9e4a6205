/*
 * Keeps at most one message box open for its owner and runs the owner's function once the box is
 * answered. Ask, AskOrCancel and Tell all go through Show, and every way of ending a box goes
 * through Close.
 */
#include "Interface/MsgBox/CQuestionBox.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"

#include <utility>

namespace
{
// CKelmoraMsgBox branches on these same numbers, so the two must agree.
constexpr int kQuestionBoxOneButton = 0;
constexpr int kQuestionBoxYesNo = 1;
constexpr int kQuestionBoxYesNoCancel = 3;
}

CQuestionBox::~CQuestionBox()
{
  Close();
}

void CQuestionBox::Ask(const std::string& text, std::function<void()> onYes)
{
  Show(text, kQuestionBoxYesNo,
       [onYes = std::move(onYes)](bool yes)
       {
         if (yes && onYes)
           onYes();
       });
}

void CQuestionBox::AskOrCancel(const std::string& text, std::function<void(bool yes)> onAnswer)
{
  Show(text, kQuestionBoxYesNoCancel, std::move(onAnswer));
}

void CQuestionBox::Tell(const std::string& text)
{
  Show(text, kQuestionBoxOneButton, nullptr);
}

void CQuestionBox::Show(const std::string& text, int kind, std::function<void(bool yes)> onAnswer)
{
  // Closing comes first because Close also clears m_onAnswer; done later, it would drop the new
  // function.
  Close();
  m_onAnswer = std::move(onAnswer);
  m_box = new CKelmoraMsgBox(
      text.c_str(), kind,
      new CKelMsgBoxButtonHandlerTempl<CQuestionBox>(this, &CQuestionBox::OnAnswer, &CQuestionBox::OnCancel),
      nullptr, m_markup);
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->ShowInterface(m_box);
}

void CQuestionBox::Close()
{
  if (m_box == nullptr)
    return;
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->HideInterface(m_box);
  // The box may be the one whose button is being answered.
  DeleteLater(m_box);
  m_box = nullptr;
  m_onAnswer = nullptr;
}

void CQuestionBox::OnAnswer(CKelmoraMsgBox*, bool yes)
{
  // The function is moved to a local because Close clears the member. No member is touched after
  // the call, so the function may open another box or destroy this object.
  std::function<void(bool)> onAnswer = std::move(m_onAnswer);
  Close();
  if (onAnswer)
    onAnswer(yes);
}

void CQuestionBox::OnCancel(CKelmoraMsgBox*)
{
  Close();
}
