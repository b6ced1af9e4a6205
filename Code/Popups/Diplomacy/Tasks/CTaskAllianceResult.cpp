/*
 * Shows the answer to an alliance proposal, or the news of a break, in a one-button box. The
 * constructor works out the kind of news from the command's type, then shows the box and plays the
 * sound; closing the box ends the task.
 */
#include "Popups/Diplomacy/Tasks/CTaskAllianceResult.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Commands/CCmdAcceptAllianceMsg.h"
#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBox.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBoxHandler.h"

CTaskAllianceResult::CTaskAllianceResult(CTaskManager* manager, CPhaseGame* phase, CCommandMsg* command)
    : CTaskEventNotice(manager, phase, command)
{
  const auto* answer = dynamic_cast<const CCmdAcceptAllianceMsg*>(command);
  // An answer must also pass this cast, since the pair of players is read through it; if it fails,
  // the other player's id stays at its default.
  const auto* pair = dynamic_cast<const CCmdProposeAllianceMsg*>(command);
  const AllianceNotice notice =
      AllianceNoticeFor(answer != nullptr, answer != nullptr && answer->IsAccepted());
  // The answering player, or the one who broke the alliance.
  CKelmoraID other;
  if (pair != nullptr)
    other = answer != nullptr ? pair->GetOther() : pair->GetProposer();
  const std::string text = DiploPlayerText(notice.textId, phase->GetObjectMap(), other);
  Show(new CDiploMsgBox(
      this, phase, other, text.c_str(), true,
      new CDiploMsgBoxHandlerTempl<CTaskAllianceResult>(this, &CTaskAllianceResult::OnClose)));
  PlayEffect(notice.sound);
}

void CTaskAllianceResult::OnClose(CDiploMsgBox*, bool)
{
  End();
}
