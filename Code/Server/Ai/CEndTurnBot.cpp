/*
 * Plays a player passively: commands only record work, and Step carries it out. OnCommand notes
 * the beginning of a turn or queues a closure that answers a trade, an alliance or a battle
 * question. Step sends the queued answers before it ends the turn, and a battle action is chosen
 * only when its answer is sent.
 */
#include "Server/Ai/CEndTurnBot.h"

#include "Client/Commands/CCmdBattleChooseActionMsg.h"
#include "Server/Battle/Driver/BattleAiHook.h"
#include "Server/Battle/Driver/BattleQuestion.h"
#include "Server/Rules/CBattleState.h"

#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Client/Commands/CCmdProposeTradeMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Server/Actions/CServerActions.h"

CEndTurnBot::CEndTurnBot(const IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player)
    : m_map(map), m_actions(actions), m_player(player)
{
}

void CEndTurnBot::BeginTurn(int /*turn*/)
{
  m_turnBegun = true;
}

bool CEndTurnBot::WantsCommand(int type) const
{
  return type == kCmdTurnInfo || type == kCmdProposeTrade || type == kCmdProposeAlliance ||
         type == kCmdBattleChooseAction;
}

void CEndTurnBot::OnCommand(const CCommandMsg& command)
{
  if (!command.IsAddressedTo(&m_player))
  {
    return;
  }
  if (command.GetType() == kCmdTurnInfo)
  {
    m_turnBegun = true;
    return;
  }
  QueueAnswer(command);
}

bool CEndTurnBot::QueueAnswer(const CCommandMsg& command)
{
  switch (command.GetType())
  {
  case kCmdProposeTrade:
  {
    const auto& offer = static_cast<const CCmdProposeTradeMsg&>(command);
    // The closure holds its own copy of the offer, because it runs in a later step when the
    // command passed by reference may be gone.
    m_answers.emplace_back(
        [this, offer = CCmdProposeTradeMsg(offer)]
        {
          m_actions->AcceptTrade(m_player, offer.GetSeller(), offer.GetObject(), offer.GetHolder(),
                                 offer.GetPrice(), false);
        });
    break;
  }
  case kCmdProposeAlliance:
  {
    const CKelmoraID proposer = static_cast<const CCmdProposeAllianceMsg&>(command).GetProposer();
    m_answers.emplace_back([this, proposer] { m_actions->AcceptAlliance(m_player, proposer, false); });
    break;
  }
  case kCmdBattleChooseAction:
  {
    const auto& question = static_cast<const CCmdBattleChooseActionMsg&>(command);
    m_answers.emplace_back([this, question = CCmdBattleChooseActionMsg(question)]
                           { AnswerBattle(question); });
    break;
  }
  default:
    return false;
  }
  return true;
}

void CEndTurnBot::AnswerBattle(const CCmdBattleChooseActionMsg& question)
{
  CBattleState state;
  BattleOffer offer;
  // A question that can't be read is dropped, and no action is sent for it.
  if (!ReadBattleQuestion(question, state, offer))
    return;
  const BattleChoice choice = ChooseBattleActionFor(m_map, state, question.GetActingUnit(), offer);
  m_actions->StackBattleAction(m_player, question.GetState(), choice.action, choice.target);
}

bool CEndTurnBot::SendAnswers()
{
  std::vector<std::function<void()>> answers;
  // The queue is emptied before the loop, so an answer that leads to a new question can queue it
  // without disturbing the iteration; that one waits for the next call.
  answers.swap(m_answers);
  for (const std::function<void()>& answer : answers)
  {
    answer();
  }
  return !answers.empty();
}

bool CEndTurnBot::Step()
{
  SendAnswers();
  if (m_turnBegun)
  {
    // Cleared before EndTurn, so that a turn announced during that call sets the flag again and
    // isn't lost.
    m_turnBegun = false;
    m_actions->EndTurn(m_player);
  }
  return false;
}
