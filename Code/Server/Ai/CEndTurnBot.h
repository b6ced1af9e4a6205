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
