#pragma once

#include "Base/CKelmoraID.h"
#include "Server/Ai/IAi.h"

#include <functional>
#include <vector>

class CCmdBattleChooseActionMsg;
class CServerActions;
class IKelmoraObjectMap;

// The simplest computer player: it ends each of its turns as soon as the
// turn begins, answers every trade or alliance offered to it with no, and
// chooses its battle actions through the battle AI.
class CEndTurnBot : public IAi
{
public:
  CEndTurnBot(const IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player);

  bool IsActive() const override { return m_active; }
  void SetActive(bool active) override { m_active = active; }
  void BeginTurn(int turn) override;
  const CKelmoraID& GetPlayerId() const override { return m_player; }
  bool Step() override;
  bool WantsCommand(int type) const override;
  void OnCommand(const CCommandMsg& command) override;
  void SaveData(unsigned char* /*area*/) override {}

protected:
  // Queues the answer to a trade or alliance offered to this player (no) or
  // to a battle question (the battle AI's choice); false for any other
  // command. The caller has checked the command is addressed to the player.
  bool QueueAnswer(const CCommandMsg& command);
  // Sends the queued answers; false when there were none.
  bool SendAnswers();
  CServerActions* Actions() const { return m_actions; }

private:
  void AnswerBattle(const CCmdBattleChooseActionMsg& question);

  const IKelmoraObjectMap* m_map;
  CServerActions* m_actions;
  CKelmoraID m_player;
  bool m_active = false;
  bool m_turnBegun = false;
  // The refusals still to send.
  std::vector<std::function<void()>> m_answers;
};
