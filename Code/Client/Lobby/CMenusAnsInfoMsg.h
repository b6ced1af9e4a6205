#pragma once

#include "Base/Strings/easy_string.h"
#include "Client/Messages/MessageEnums.h"
#include "Network2/CNetMsg.h"
#include "Network2/NetMsgFields.h"

#include <cstdint>

// Answer: the session's information. The free races are those of the slots
// no client holds, in slot order; the maximum leaves out the server player.
class CMenusAnsInfoMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusAnsInfoMsg@@";

  CMenusAnsInfoMsg() = default;
  CMenusAnsInfoMsg(const ky_vector<LRaceCategory>& freeRaces, const char* scenarioName,
                   const char* description, const LDifficultyLevel& difficulty, int32_t gold, int32_t mana,
                   int32_t turn, int32_t maxPlayers, uint8_t hostStarted);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  // The races as constants of the game data, in order.
  ky_vector<LRaceCategory> GetFreeRaces() const { return RaceList(m_freeRaces); }
  const NetIntList& GetFreeRaceIds() const noexcept { return m_freeRaces; }
  const char* GetScenarioName() const noexcept { return m_scenarioName.c_str(); }
  const char* GetDescription() const noexcept { return m_description.c_str(); }
  // The constant of the game data; the empty constant for an identifier it lacks.
  LDifficultyLevel GetDifficulty() const { return FindDifficultyLevel(m_difficulty); }
  int32_t GetDifficultyId() const noexcept { return m_difficulty; }
  int32_t GetGold() const noexcept { return m_gold; }
  int32_t GetMana() const noexcept { return m_mana; }
  int32_t GetTurn() const noexcept { return m_turn; }
  int32_t GetMaxPlayers() const noexcept { return m_maxPlayers; }
  uint8_t GetHostStarted() const noexcept { return m_hostStarted; }

private:
  NetIntList m_freeRaces;
  easy_string m_scenarioName;
  easy_string m_description;
  int32_t m_difficulty = -1;
  int32_t m_gold = 0;
  int32_t m_mana = 0;
  int32_t m_turn = 0;
  int32_t m_maxPlayers = 0;
  uint8_t m_hostStarted = 0;
};
