#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/easy_string.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/IKelScenarioObserver.h"

#include <cstdint>
#include <vector>

class IKelmoraStream;

// The description of a scenario: its texts in three languages, creator, map
// size, difficulties, current turn, the order of the playing races, its
// campaign and the limits of the game. It changes only through the visitors
// (turn, campaign, race order, game difficulty) and the editor.
class CScenarioInfo : public IKelScenarioObserver
{
public:
  using RaceOrder = std::vector<LRaceCategory>;

  static constexpr const char* kStreamName = "SInfo.dbf";
  static constexpr const char* kClassName = ".?AVCScenarioInfo@@";
  // The identifier type of the information ("IF").
  static constexpr int kIdType = 19;
  static constexpr int kMaxRaces = 4;
  // The creator keeps at most this many bytes, so the description block of a
  // save file holds it.
  static constexpr std::size_t kMaxCreatorLength = 20;
  // PLAYER_n of a race order with fewer races.
  static constexpr uint8_t kNoRace = 99;

  explicit CScenarioInfo(const CKelmoraID* id);
  CScenarioInfo(const CScenarioInfo&) = delete;
  CScenarioInfo& operator=(const CScenarioInfo&) = delete;
  ~CScenarioInfo() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // Texts in the current language, never null.
  const char* GetName() const { return m_name.GetText(); }
  const char* GetDescription() const { return m_description.GetText(); }
  const char* GetBriefing() const { return m_briefing.GetText(); }
  const char* GetDebriefing(bool won) const
  {
    return won ? m_winDebriefing.GetText() : m_loseDebriefing.GetText();
  }
  // All three languages of each text.
  const CScenarioText& GetNameText() const { return m_name; }
  const CScenarioText& GetDescriptionText() const { return m_description; }
  const CScenarioText& GetBriefingText() const { return m_briefing; }
  const CScenarioText& GetDebriefingText(bool won) const { return won ? m_winDebriefing : m_loseDebriefing; }
  const char* GetBriefAnimation() const { return m_briefAnimation.c_str(); }

  const CTurnNumber& GetCurrentTurn() const { return m_currentTurn; }
  bool GetSourceM() const { return m_sourceM; }
  const char* GetCreator() const { return m_creator.c_str(); }
  int GetMapSize() const { return m_mapSize; }
  int GetCityCount() const { return m_cityCount; }
  const LDifficultyLevel& GetScenarioDifficulty() const { return m_scenarioDifficulty; }
  const LDifficultyLevel& GetGameDifficulty() const { return m_gameDifficulty; }
  const CKelmoraID& GetCampaignId() const { return m_campaign; }
  int GetMaxSpellLevel() const { return m_maxSpell; }
  int GetMaxUnitLevel() const { return m_maxUnit; }
  int GetMaxLeaderLevel() const { return m_maxLeader; }
  int GetMaxCity() const { return m_maxCity; }
  // Replaces the caller's list by a copy of the race order.
  void GetRaceOrder(RaceOrder* out) const;
  const RaceOrder& GetRaceOrder() const { return m_races; }

  // Changes through the visitors.
  void SetCampaignId(const CKelmoraID& id) { m_campaign = id; }
  // False for anything but a turn of 0..999.
  bool SetCurrentTurn(const CTurnNumber& turn);
  // False for a constant without table.
  bool SetGameDifficulty(const LDifficultyLevel& difficulty);
  // The same races in another order: false, nothing changed, unless the new
  // list has as many races as the current one, each of them in the current
  // list and none twice.
  bool SetRaceOrder(const RaceOrder& races);
  // Whether SetRaceOrder takes that list.
  bool IsReorderOf(const RaceOrder& races) const;

  // Set-up of a new scenario (the editor). Texts keep at most 255 bytes, the
  // creator 20: longer ones are cut.
  void SetName(const char* english, const char* german, const char* french);
  void SetDescription(const char* english, const char* german, const char* french);
  void SetBriefing(const char* english, const char* german, const char* french);
  void SetDebriefing(bool won, const char* english, const char* german, const char* french);
  void SetBriefAnimation(const char* name);
  void SetCreator(const char* creator);
  void SetSourceM(bool value) { m_sourceM = value; }
  void SetCityCount(int count) { m_cityCount = count; }
  // False for a side other than 48, 72 or 96.
  bool SetMapSize(int size);
  // False for a constant without table.
  bool SetScenarioDifficulty(const LDifficultyLevel& difficulty);
  // The first race order: false, nothing changed, unless it holds 2 to 4
  // races, each with its table, none twice.
  bool ResetRaceOrder(const RaceOrder& races);
  // False, nothing changed, when a limit is out of its range (spell 1..5,
  // unit 1..4, leader 1..10, city 1..5).
  bool SetLimits(int maxSpell, int maxUnit, int maxLeader, int maxCity);
  // Appends a race to the order of a scenario being made; false for a race
  // without its table, one in the order already, or a full order.
  bool AddRaceToOrder(const LRaceCategory& race);

  static bool IsValidMapSize(int size);

private:
  bool StreamFields(IKelmoraStream* stream);
  bool StreamId(IKelmoraStream* stream);
  bool StreamTexts(IKelmoraStream* stream);
  bool StreamLimits(IKelmoraStream* stream);
  bool StreamMapSize(IKelmoraStream* stream);
  bool StreamCreator(IKelmoraStream* stream);
  bool StreamDifficulty(IKelmoraStream* stream, const char* name, LDifficultyLevel* difficulty);
  bool StreamRaceOrder(IKelmoraStream* stream);
  // Every field but the identifier back to its default.
  void Reset();

  // The defaults are set by Reset.
  CKelmoraID m_id;
  CScenarioText m_name;
  CScenarioText m_description;
  CScenarioText m_briefing;
  CScenarioText m_winDebriefing;
  CScenarioText m_loseDebriefing;
  easy_string m_briefAnimation;
  CTurnNumber m_currentTurn;
  bool m_sourceM;
  easy_string m_creator;
  int m_mapSize;
  int m_cityCount;
  LDifficultyLevel m_scenarioDifficulty;
  LDifficultyLevel m_gameDifficulty;
  RaceOrder m_races;
  CKelmoraID m_campaign;
  int m_maxSpell;
  int m_maxUnit;
  int m_maxLeader;
  int m_maxCity;
};

// The scenario information of the map: the object of the root's INFO
// identifier; null without a root, without that object or when it is of
// another class.
CScenarioInfo* GetScenarioInfo(const IKelmoraObjectMap* map);
