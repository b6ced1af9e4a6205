/*
 * Shows another player's offer and sends one yes or no back through CPhaseGame::AcceptTrade.
 * Accepting checks the player's gold: if it suffices, Answer(true) runs; if not, a message box
 * opens and closing it declines the offer. Both paths end in Answer, where m_answered lets just
 * the first reply through before the popup closes. While the box is open m_box is set, which
 * blocks another accept.
 */
#include "Popups/Diplomacy/Trade/COfferInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Rules/GoldAmounts.h"
#include "Popups/Diplomacy/Screens/DiploControls.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Texts/ObjectTexts.h"

#include <cstring>
#include <string>

namespace
{
constexpr const char* kOfferDialog = "DLG_OFFER";
}

COfferInterf::COfferInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& proposer,
                           const CKelmoraID& thing, const CKelmoraID& holder, int price)
    : CKelPopupInterf(kOfferDialog, openingTask, phase), m_phase(phase), m_proposer(proposer), m_thing(thing),
      m_holder(holder), m_price(price)
{
  CDialogInterf* dialog = GetDialog();
  const IKelmoraObjectMap* map = phase->GetObjectMap();
  if (CButtonInterf* accept =
          BindButton(dialog, "BTN_ACCEPT", kOfferDialog,
                     new CButtonIntHandlerTempl<COfferInterf>(this, &COfferInterf::AcceptOffer), kEnterKey))
    accept->SetEraseBgHandler(NewEraser());
  if (CButtonInterf* cancel =
          BindButton(dialog, "BTN_CANCEL", kOfferDialog,
                     new CButtonIntHandlerTempl<COfferInterf>(this, &COfferInterf::DeclineOffer), kEscapeKey))
    cancel->SetEraseBgHandler(NewEraser());
  const bool item = IsDiploItem(thing);
  const char* name = DiploThingName(map, thing);
  // Items and spells use different texts with the same placeholders. The finished text is also
  // kept in m_info for GetInfo.
  m_info = ViewText(item ? "X005TA0586" : "X005TA0587",
                    {{"%OFFER%", name},
                     {"%PLAYER%", DiploPlayerName(map, proposer)},
                     {"%RACE%", DiploRaceName(map, proposer)},
                     {"%PRICE%", GoldPriceText(price)},
                     {"%VALUE%", std::to_string(DiploThingValue(map, thing))}});
  SetDiploPicture(dialog, "IMG_TRADED_ITEM", DiploThingPicture(map, thing), 0, NewEraser(),
                  new CPictureRClickHandlerTempl<COfferInterf>(this, &COfferInterf::OnPictureRightButton));
  SetControlText(dialog, "TXT_INFO", m_info.c_str(), NewEraser());
  SetControlText(dialog, "TXT_ITEM_NAME", name, NewEraser());
  SetDiploPicture(dialog, "IMG_FACE2", DiploLordPortrait(map, proposer, true), kLargePortraitFrame,
                  NewEraser(),
                  new CPictureRClickHandlerTempl<COfferInterf>(this, &COfferInterf::OnPictureRightButton));
  SetControlEraser(dialog, "IMG_GOLD", NewEraser());
  ShowGold();
  PlayPopupSound(SoundEffect::kBookPopup);
}

COfferInterf::~COfferInterf()
{
  // The popup can go while its box is still up. The box is hidden before it is deleted, so that
  // the interface manager is not left showing a deleted object.
  if (m_box)
  {
    if (CInterfManager* interfaces = CInterfManager::Find())
      interfaces->HideInterface(m_box.get());
    m_box.reset();
  }
}

CEraseBgHandler* COfferInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

void COfferInterf::ShowGold()
{
  const int gold = PlayerGold(FindObjectAs<CKelPlayer>(m_phase->GetObjectMap(), m_phase->GetPlayerId()));
  SetControlText(GetDialog(), "TXT_GOLD", std::to_string(gold).c_str(), NewEraser());
}

void COfferInterf::AcceptOffer()
{
  // A set m_box means the refusal is already on screen; without this test a second accept would
  // replace the box while it is shown.
  if (m_answered || m_box)
    return;
  // The gold is read at the click and not taken from an earlier reading, as it may have changed
  // since the popup opened.
  const int gold = PlayerGold(FindObjectAs<CKelPlayer>(m_phase->GetObjectMap(), m_phase->GetPlayerId()));
  if (CanPayPrice(gold, m_price))
  {
    Answer(true);
    return;
  }
  m_box = std::make_unique<CKelmoraMsgBox>(
      ViewText("X005TA0609").c_str(), 0,
      new CKelMsgBoxButtonHandlerTempl<COfferInterf>(this, &COfferInterf::OnNoGoldBox), nullptr, false);
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->ShowInterface(m_box.get());
}

void COfferInterf::OnNoGoldBox(CKelmoraMsgBox*, bool)
{
  if (m_box)
  {
    if (CInterfManager* interfaces = CInterfManager::Find())
      interfaces->HideInterface(m_box.get());
    // The box's own button runs this: it goes after this pass.
    DeleteLater(m_box.release());
  }
  // The release above has emptied m_box, so the destructor will not hide or delete the box a
  // second time.
  DeclineOffer();
}

void COfferInterf::DeclineOffer()
{
  Answer(false);
}

void COfferInterf::Answer(bool accepted)
{
  if (m_answered)
    return;
  // Set before AcceptTrade and Close, so that a call coming back into Answer from either one stops
  // at the test above and sends no second reply.
  m_answered = true;
  m_phase->AcceptTrade(m_proposer, m_thing, m_holder, m_price, accepted);
  Close();
}

void COfferInterf::OnObjectChanged(IKelScenarioObject* object)
{
  // A change to a player object, whoever's it is, refreshes the gold line; ShowGold looks up the
  // local player itself.
  if (object == nullptr || object->GetId() == nullptr || object->GetId()->GetType() != CKelPlayer::kIdType)
    return;
  ShowGold();
  Invalidate();
}

void COfferInterf::OnPictureRightButton(std::uint32_t message, const char* name)
{
  if (message != WM_RBUTTONDOWN || name == nullptr)
    return;
  // Two pictures carry this handler, the proposer's portrait and the traded thing, so a name other
  // than IMG_FACE2 means the thing.
  m_phase->ShowEncyclopedia(std::strcmp(name, "IMG_FACE2") == 0 ? m_proposer : m_thing, 0);
}
