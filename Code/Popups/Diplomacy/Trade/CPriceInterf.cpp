/*
 * Runs the amount handling shared by the gold popups: buttons and keys change the amount, a text
 * control shows it, and OK goes to the derived class's OnAmountOk. The up and down buttons work
 * out a new amount from GetStep and give it to the virtual SetAmount, which applies the limits and
 * ends in ShowAmount, the one method that writes m_amount. A derived constructor fills in texts,
 * faces and maximum once this constructor has bound the controls.
 */
#include "Popups/Diplomacy/Trade/CPriceInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Diplomacy/Rules/GoldAmounts.h"
#include "Popups/Diplomacy/Screens/DiploControls.h"
#include "Popups/Screens/PopupControls.h"
#include "Sound/SoundEffect.h"

#include <cstring>
#include <string>

namespace
{
constexpr std::int32_t kPriceUpKey = 38;
constexpr std::int32_t kPriceDownKey = 40;
}

CPriceInterf::CPriceInterf(const char* dialogName, ITask* openingTask, CPhaseGame* phase)
    : CKelPopupInterf(dialogName, openingTask, phase), m_phase(phase)
{
  CDialogInterf* dialog = GetDialog();
  const auto bind = [&](const char* name, void (CPriceInterf::*method)(), std::int32_t key)
  {
    if (CButtonInterf* button =
            BindButton(dialog, name, dialogName, new CButtonIntHandlerTempl<CPriceInterf>(this, method), key))
      button->SetEraseBgHandler(NewEraser());
  };
  bind("BTN_CANCEL", &CPriceInterf::OnCancel, kEscapeKey);
  bind("BTN_OK", &CPriceInterf::OnOkButton, kEnterKey);
  bind("BTN_UP", &CPriceInterf::OnUp, kPriceUpKey);
  bind("BTN_DOWN", &CPriceInterf::OnDown, kPriceDownKey);
  // The pictures start empty but get their erasers and right-click handlers here; SetFaces and
  // SetItemImage later pass null for both.
  for (const char* name : {"IMG_FACE1", "IMG_FACE2", "IMG_ITEM"})
    SetDiploPicture(dialog, name, nullptr, 0, NewEraser(),
                    new CPictureRClickHandlerTempl<CPriceInterf>(this, &CPriceInterf::OnPictureRightButton));
  for (const char* name : {"IMG_MANA_GOLD", "IMG_ARROW"})
    SetControlEraser(dialog, name, NewEraser());
  SetInfo("");
  SetAction("");
  // A virtual SetAmount call would not reach a derived override from this constructor, and the
  // maximum is still 0; ShowAmount applies no rule.
  ShowAmount(0);
  PlayPopupSound(SoundEffect::kBookPopup);
}

CPriceInterf::~CPriceInterf() = default;

CEraseBgHandler* CPriceInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

void CPriceInterf::SetAmount(int amount)
{
  ShowAmount(PriceAmount(amount, m_maximum));
}

void CPriceInterf::ShowAmount(int amount)
{
  m_amount = amount;
  SetControlText(GetDialog(), "TXT_GOLD", std::to_string(amount).c_str(), NewEraser());
  Invalidate();
}

int CPriceInterf::GetStep() const
{
  return kGoldStep;
}

void CPriceInterf::SetMaximum(int value)
{
  m_maximum = value;
  // Raising the maximum leaves the amount alone. Lowering it to 300 while 400 is shown calls
  // SetAmount(300), where a derived class applies its own rule.
  if (m_amount > m_maximum)
    SetAmount(m_maximum);
}

void CPriceInterf::SetInfo(const char* text)
{
  SetControlText(GetDialog(), "TXT_INFO", text, NewEraser());
}

void CPriceInterf::SetAction(const char* text)
{
  SetControlText(GetDialog(), "TXT_ACTION", text, NewEraser());
}

void CPriceInterf::SetFaces(ITransImage* left, ITransImage* right)
{
  SetDiploPicture(GetDialog(), "IMG_FACE1", left, kSmallPortraitFrame, nullptr, nullptr);
  SetDiploPicture(GetDialog(), "IMG_FACE2", right, kSmallPortraitFrame, nullptr, nullptr);
}

void CPriceInterf::SetItemImage(ITransImage* image)
{
  SetDiploPicture(GetDialog(), "IMG_ITEM", image, 0, nullptr, nullptr);
}

void CPriceInterf::OnUp()
{
  // StepAmount is not told the maximum, so the upper limit comes from SetAmount.
  SetAmount(StepAmount(GetAmount(), GetStep(), true));
}

void CPriceInterf::OnDown()
{
  SetAmount(StepAmount(GetAmount(), GetStep(), false));
}

void CPriceInterf::OnOkButton()
{
  // Closing is left to OnAmountOk; nothing here closes the popup after OK.
  OnAmountOk();
}

void CPriceInterf::OnCancel()
{
  Close();
}

void CPriceInterf::OnFace1RightButton(std::uint32_t) {}

void CPriceInterf::OnFace2RightButton(std::uint32_t) {}

void CPriceInterf::OnItemRightButton(std::uint32_t) {}

void CPriceInterf::ShowPage(std::uint32_t message, const CKelmoraID& subject)
{
  if (message == WM_RBUTTONDOWN && m_phase != nullptr)
    m_phase->ShowEncyclopedia(subject, 0);
}

void CPriceInterf::OnPictureRightButton(std::uint32_t message, const char* name)
{
  // The message is passed on as it came, so a derived handler must test for the button press
  // itself or use ShowPage, which does.
  if (name == nullptr)
    return;
  if (std::strcmp(name, "IMG_FACE1") == 0)
    OnFace1RightButton(message);
  else if (std::strcmp(name, "IMG_FACE2") == 0)
    OnFace2RightButton(message);
  else if (std::strcmp(name, "IMG_ITEM") == 0)
    OnItemRightButton(message);
}
