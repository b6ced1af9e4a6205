#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Scenario/IKelScenarioObject.h"

class CScenarioVisitor;
class CTurnNumber;
class IKelmoraStream;
class LAttitudesCategory;
class LLordCategory;
class LRaceCategory;
class LTerrainCategory;
class TLordType;
class TRaceType;

// One side of a scenario: a race led by a lord, with its treasury, face,
// computer-player attitude, the identifiers of its fog, known spells and
// buildings, the turns of its last research and construction, and the
// players it spies on. Read from the scenario or made by the editor; changed
// only through the player visitors, which pass themselves first.
class CKelPlayer : public IKelScenarioObject
{
public:
  using SpySet = ky_o_c_s<CKelmoraID>;

  static constexpr const char* kStreamName = "SPlayer.dbf";
  static constexpr const char* kClassName = ".?AVCKelPlayer@@";
  // The identifier type of players ("PL").
  static constexpr int kIdType = 25;
  // The stored form keeps this many spies, so no player holds more.
  static constexpr int kMaxSpies = 3;
  static constexpr int kMaxNameLength = 15;
  static constexpr int kMaxFace = 3;

  explicit CKelPlayer(const CKelmoraID* id);
  CKelPlayer(const CKelPlayer&) = delete;
  CKelPlayer& operator=(const CKelPlayer&) = delete;
  ~CKelPlayer() override;

  const CKelmoraID* GetId() const override;
  // Writing needs a complete player; reading takes new texts, identifiers,
  // attitude and turns (spies and bank are added to), then the lord and the
  // race must be types of the game data ("PLAYER: Invalid lord '%s'").
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  // Texts of the current language, the empty text when none.
  const char* GetName() const;
  const char* GetDescription() const;
  const CCurrency& GetBank() const;
  int GetQtyBreaks() const;
  int GetFace() const;
  // Null while the player is not read.
  const LAttitudesCategory* GetAttitude() const;
  const CTurnNumber* GetResearchTurn() const;
  const CTurnNumber* GetConstructionTurn() const;
  const CKelmoraID* GetRaceId() const;
  const CKelmoraID* GetLordId() const;
  const CKelmoraID* GetFogId() const;
  const CKelmoraID* GetKnownSpellsId() const;
  const CKelmoraID* GetBuildingsId() const;
  const SpySet& GetSpies() const;

  // A player is complete once it has its race.
  bool IsComplete() const;
  bool HasSpy(const CKelmoraID& playerId) const;
  // The category of the player's lord type, or null without one.
  const LLordCategory* GetLordCategory() const;
  // The category of the race of the player's lord type, or null without one.
  const LRaceCategory* GetRaceCategory() const;

  // Changes; each answers false, the player unchanged, when it refuses.
  bool SetBank(CScenarioVisitor* visitor, const CCurrency& bank);
  // Only a lord type of the game data of the player's own race.
  bool SetLord(CScenarioVisitor* visitor, const CKelmoraID& lordId);
  bool SetResearchTurn(CScenarioVisitor* visitor, const CTurnNumber& turn);
  bool SetConstructionTurn(CScenarioVisitor* visitor, const CTurnNumber& turn);
  // Keeps the first 15 characters, in the current language.
  bool SetName(CScenarioVisitor* visitor, const char* text);
  bool SetDescription(CScenarioVisitor* visitor, const char* text);
  // 0..3.
  bool SetFace(CScenarioVisitor* visitor, int face);
  // True when the spy could be added: it is already held, or fewer than
  // three are. The check pass of the spy visitor asks this.
  bool CanAddSpy(const CKelmoraID& playerId) const;
  // True also when already held; false for a fourth spy.
  bool AddSpy(CScenarioVisitor* visitor, const CKelmoraID& playerId);
  bool RemoveSpy(CScenarioVisitor* visitor, const CKelmoraID& playerId);
  bool SetQtyBreaks(CScenarioVisitor* visitor, int count);

  // Editing. Sets up a new player of the map for a race of the game data:
  // the race's name, the race's warrior lord, face 0, research and
  // construction turns 0, no broken alliance, and its known spells, a clear
  // fog of the map's side and its buildings made and inserted into the map;
  // only then the medium attitude and the three identifiers. False when the
  // player has a race already, for a race the game data lacks, or when a
  // companion cannot be made or inserted (those inserted stay).
  bool InitNew(IKelmoraObjectMap* map, const CKelmoraID& raceId, int mapSide);
  // False for an attitude without its table.
  bool SetAttitude(CScenarioVisitor* visitor, const LAttitudesCategory& attitude);

private:
  struct Record;

  void ResetForRead();
  bool StreamFields(IKelmoraStream* stream);
  bool StreamAttitude(IKelmoraStream* stream);
  bool StreamSpies(IKelmoraStream* stream);
  bool CheckTypes(IKelmoraStream* stream) const;

  OwnerPtr<Record> m_record;
};

// The lord type of the player's lord in the game data, or null.
const TLordType* GetPlayerLordType(const CKelPlayer* player);
// The race type of the race of the player's lord type (not of the player's
// own race field), or null.
const TRaceType* GetPlayerRaceType(const CKelPlayer* player);
// The race category of the player of that identifier in the object map; null
// when it is no player or has no race.
const LRaceCategory* GetPlayerRaceCategory(const CKelmoraID& playerId, const IKelmoraObjectMap* map);
// The terrain of a race: human, dwarf, heretic and undead land, else neutral.
LTerrainCategory RaceToTerrain(const LRaceCategory& race);
