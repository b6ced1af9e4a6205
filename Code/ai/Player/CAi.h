#pragma once

#include "Server/Actions/AiBonusEntry.h"
#include "Server/Ai/IAi.h"
#include "ai/Diplomacy/CAiDiplomacy.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Managers/CAiCapital.h"
#include "ai/Managers/CAiCities.h"
#include "ai/Managers/CAiEnrollLeaders.h"
#include "ai/Managers/CAiHealRevive.h"
#include "ai/Managers/CAiHireUnits.h"
#include "ai/Managers/CAiSpellCast.h"
#include "ai/Managers/CAiSpellResearch.h"
#include "ai/Managers/CAiUpgLeaders.h"
#include "ai/Player/CAiContext.h"

#include <functional>
#include <vector>

class CCmdBattleChooseActionMsg;
class CFortification;
class LAiMsgCategory;

// A computer player: it runs its player's turn one step at a time through
// its managers (leader upgrades, healing, hiring, leaders, capital, cities,
// diplomacy, research, casting, then the map and the end of the turn),
// answers what the other players and the battles ask of it, and keeps what
// it remembers in the saved games. Server thread only.
class CAi : public IAi
{
public:
  // The turn states, in the order a turn runs through them.
  enum AiState : int
  {
    kIdle = 0,
    kUpgLeaders = 1,
    kHealRevive = 2,
    kHireUnits = 3,
    kEnrollLeaders = 4,
    kCapital = 5,
    kCities = 6,
    kDiplomacy = 7,
    kSpellResearch = 8,
    kSpellCast = 9,
    kIsometric = 10,
    kEndOfTurn = 11,
  };
  // The saved block: magic, version, four player slots and their records.
  static constexpr int kSaveVersion = 4;
  static constexpr int kSaveSlots = 4;
  static constexpr int kSlotsOffset = 12;
  static constexpr int kSlotSize = 11;
  static constexpr int kRecordsOffset = 56;
  static constexpr int kRecordSize = 3720;
  // Steps spent waiting for the answer to a proposal before giving up.
  static constexpr int kMaxAnswerWait = 40;

  CAi(IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player, const unsigned char* saved);
  ~CAi() override;

  bool IsActive() const override { return m_active; }
  void SetActive(bool active) override;
  void BeginTurn(int turn) override;
  const CKelmoraID& GetPlayerId() const override { return m_context.player; }
  bool Step() override;
  bool WantsCommand(int type) const override;
  void OnCommand(const CCommandMsg& command) override;
  void SaveData(unsigned char* area) override;

  // The player was removed from the game.
  void OnBootedOut();
  // False when the block's four slots are taken by others.
  bool SaveAiBlock(unsigned char* block) const;
  // True when the block held this player's memory.
  bool LoadData(const unsigned char* block);

  void StartTurn(int turn);
  void SetInBattle(bool inBattle);
  bool IsInBattle() const { return m_inBattle; }
  bool IsWaitingForAnswer() const { return m_waitingForAnswer; }
  void SetWaitingForAnswer();
  // A chat line of the player's race for the event to the other player.
  void SendAiMessage(const CKelmoraID& other, const LAiMsgCategory& category);
  AiState GetState() const { return m_state; }
  CAiContext& GetContext() { return m_context; }
  CAiIsometric& GetIsometric() { return m_isometric; }

  // The difficulty bonuses of the turn's start.
  void ApplyDifficultyBonus();
  // The bank after the income of the turn was scaled to the percentage.
  CCurrency IncomeBonusBank(double percent) const;
  AiBonusEntries ExperienceBonus(double percent) const;
  // An enemy stack stands closer than 8 cells to the city's far corner.
  bool IsFortificationThreatened(const CFortification& city) const;

private:
  bool DoStep();
  bool RunState();
  void EndOfTurn();
  void WritePerfLine();
  bool RunAnswers();
  void AnswerBattle(const CCmdBattleChooseActionMsg& question);
  void OnBattleStart(const CCommandMsg& command);
  void OnBattleResult(const CCommandMsg& command);
  void OnNobleResult(const CCommandMsg& command);

  bool m_active = false;
  bool m_busy = false;
  bool m_inBattle = false;
  bool m_waitingForAnswer = false;
  int m_answerWait = 0;
  AiState m_state = kIdle;
  CAiContext m_context;
  CAiUpgLeaders m_upgLeaders;
  CAiHealRevive m_healRevive;
  CAiHireUnits m_hireUnits;
  CAiEnrollLeaders m_enrollLeaders;
  CAiCapital m_capital;
  CAiCities m_cities;
  CAiSpellResearch m_spellResearch;
  CAiSpellCast m_spellCast;
  CAiDiplomacy m_diplomacy;
  CAiIsometric m_isometric;
  // Answers owed to the other players and the battles, given at the next
  // step.
  std::vector<std::function<void()>> m_answers;
};
