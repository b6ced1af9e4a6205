/*
 * Prepares the price popup for one item or spell and turns the confirmed amount into a trade
 * proposal. The constructor fills the question, picture, price range, action text and faces from
 * the object map. OnAmountOk then sends the offer through the phase and swaps the popup's task for
 * a waiting box. The right-button handlers each pass one of the stored ids to ShowPage.
 */
#include "Popups/Diplomacy/Trade/CTradePriceInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Tasks/ITask.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Screens/DiploControls.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Strategic/Texts/GameTextIds.h"

namespace
{
// The box that waits for the other player's answer has no button.
constexpr int kTradeWaitBox = 2;
}

CTradePriceInterf::CTradePriceInterf(ITask* openingTask, CPhaseGame* phase, const char* question,
                                     const CKelmoraID& first, const CKelmoraID& receiver,
                                     const CKelmoraID& thing, const CKelmoraID& holder)
    : CPriceInterf("DLG_GIVE_ITEM_SPELL", openingTask, phase), m_first(first), m_receiver(receiver),
      m_thing(thing), m_holder(holder)
{
  const IKelmoraObjectMap* map = phase->GetObjectMap();
  SetInfo(question);
  const int value = DiploThingValue(map, thing);
  SetItemImage(DiploThingPicture(map, thing));
  // A thing worth 300 starts at 300 and may be raised to 600.
  SetMaximum(2 * value);
  SetAmount(value);
  SetAction(ViewText("X005TA0330", {{"%PLAYER%", DiploPlayerName(map, receiver)}}).c_str());
  SetFaces(DiploLordPortrait(map, first, false), DiploLordPortrait(map, receiver, false));
}

void CTradePriceInterf::OnAmountOk()
{
  // A second OK returns here, so one popup proposes the trade at most once.
  if (m_sent)
    return;
  m_sent = true;
  CPhaseGame* phase = GetGamePhase();
  phase->ProposeTrade(m_receiver, m_thing, m_holder, GetAmount());
  // This task is the one replaced below, and its task manager also serves the new box.
  ITask* task = GetOpeningTask();
  const std::string wait =
      ViewText(TextId::kPlayerLine, {{"%PLAYER%", DiploPlayerName(phase->GetObjectMap(), m_receiver)}});
  HideDiploPopup(this);
  ReplacePopupTask(
      task, new CTaskMsgBox(task->GetTaskManager(), wait.c_str(), kTradeWaitBox, nullptr, nullptr, false));
}

void CTradePriceInterf::OnFace1RightButton(std::uint32_t message)
{
  ShowPage(message, m_first);
}

void CTradePriceInterf::OnFace2RightButton(std::uint32_t message)
{
  ShowPage(message, m_receiver);
}

void CTradePriceInterf::OnItemRightButton(std::uint32_t message)
{
  ShowPage(message, m_thing);
}
