/*
 * Tells the player of a gold gift in a one-button box. The constructor reads giver and amount from
 * the command, fills the text, shows the box and plays the sound; the button leads to OnClose,
 * which ends the task.
 */
#include "Popups/Diplomacy/Tasks/CTaskGiveGoldResult.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Commands/CCmdGiveGoldMsg.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBox.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBoxHandler.h"
#include "Sound/SoundEffect.h"

#include <string>

CTaskGiveGoldResult::CTaskGiveGoldResult(CTaskManager* manager, CPhaseGame* phase, CCmdGiveGoldMsg* command)
    : CTaskEventNotice(manager, phase, command)
{
  const CKelmoraID giver = command->GetGiver();
  const std::string text =
      ViewText("X005TA0301", {{"%PLAYER%", DiploPlayerName(phase->GetObjectMap(), giver)},
                              {"%RACE%", DiploRaceName(phase->GetObjectMap(), giver)},
                              {"%GOLD%", std::to_string(command->GetAmount())}});
  Show(new CDiploMsgBox(
      this, phase, giver, text.c_str(), true,
      new CDiploMsgBoxHandlerTempl<CTaskGiveGoldResult>(this, &CTaskGiveGoldResult::OnClose)));
  PlayEffect(SoundEffect::kGiveGold);
}

// Both arguments are ignored: a one-button box can only be confirmed.
void CTaskGiveGoldResult::OnClose(CDiploMsgBox*, bool)
{
  End();
}
