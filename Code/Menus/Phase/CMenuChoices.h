/*
 * Keeps copies of the values it is given and checks none of them. Apart from the player count and
 * the flags, the getters hand out references or pointers into the stored values, so a caller must
 * copy a result that has to outlast the next change. The scenario id and file are the one linked
 * pair: setting the id clears the file, while setting the file leaves the id alone.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"

#include <string>
#include <vector>

// Every choice the menus have made so far; all menus read and write it
// through the menu phase.
class CMenuChoices
{
public:
  CMenuChoices();

  void SetRaces(const std::vector<LRaceCategory>& races) { m_races = races; }
  const std::vector<LRaceCategory>& GetRaces() const { return m_races; }
  void SetRace(const LRaceCategory& race) { m_race = race; }
  const LRaceCategory& GetRace() const { return m_race; }
  const LDifficultyLevel& GetDifficulty() const { return m_difficulty; }
  void SetDifficulty(const LDifficultyLevel& difficulty) { m_difficulty = difficulty; }

  // When both are wanted the id must be set first, since SetScenarioId would clear a file set
  // before it; an empty name counts as no file.
  void SetScenarioFile(const std::string& file) { m_scenarioFile = file; }
  // Null while no file is chosen.
  const char* GetScenarioFile() const { return m_scenarioFile.empty() ? nullptr : m_scenarioFile.c_str(); }
  // Also forgets the scenario file: the server starts from the scenario
  // chosen last.
  void SetScenarioId(const CKelmoraID& id);
  const CKelmoraID& GetScenarioId() const { return m_scenarioId; }
  void SetCampaignId(const CKelmoraID& id) { m_campaignId = id; }
  const CKelmoraID& GetCampaignId() const { return m_campaignId; }

  void SetScenarioName(const std::string& name) { m_scenarioName = name; }
  const char* GetScenarioName() const { return m_scenarioName.c_str(); }
  void SetScenarioDesc(const std::string& desc) { m_scenarioDesc = desc; }
  const char* GetScenarioDesc() const { return m_scenarioDesc.c_str(); }
  void SetPlayerName(const std::string& name) { m_playerName = name; }
  const char* GetPlayerName() const { return m_playerName.c_str(); }
  void SetSessionName(const std::string& name) { m_sessionName = name; }
  const char* GetSessionName() const { return m_sessionName.c_str(); }
  void SetPlayerCount(int count) { m_playerCount = count; }
  int GetPlayerCount() const { return m_playerCount; }

  // Independent of the host flag: for a single game the main menu sets network to false and host
  // to true.
  void SetNetwork(bool network) { m_isNetwork = network; }
  bool IsNetwork() const { return m_isNetwork; }
  void SetHost(bool host) { m_isHost = host; }
  bool IsHost() const { return m_isHost; }
  // True picks the intro and false the credits once the main menu's fade has ended.
  void SetShowIntro(bool intro) { m_showIntro = intro; }
  bool GetShowIntro() const { return m_showIntro; }

private:
  int m_playerCount = 0;
  bool m_isNetwork = false;
  bool m_isHost = false;
  bool m_showIntro = false;
  std::vector<LRaceCategory> m_races;
  LRaceCategory m_race;
  LDifficultyLevel m_difficulty;
  std::string m_scenarioFile;
  CKelmoraID m_scenarioId;
  CKelmoraID m_campaignId;
  std::string m_scenarioName;
  std::string m_scenarioDesc;
  std::string m_playerName;
  std::string m_sessionName;
};
