#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_vector.h"
#include "Scenario/IKelScenarioObserver.h"

class CKelPlayer;
class IKelmoraObjectMap;
class LRaceCategory;

// The players of a scenario in the order they were added, which is the order
// they are stored in. A duplicate identifier is kept like any other.
class CKelPlayerList : public IKelScenarioObserver
{
public:
  using Ids = ky_vector<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SPlayerL.dbf";
  static constexpr const char* kClassName = ".?AVCKelPlayerList@@";
  // The identifier type of the players' container ("PT").
  static constexpr int kIdType = 24;

  explicit CKelPlayerList(const CKelmoraID* id);
  CKelPlayerList(const CKelPlayerList&) = delete;
  CKelPlayerList& operator=(const CKelPlayerList&) = delete;
  ~CKelPlayerList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count under the counter "PLAYERS", then one record per player;
  // reading appends to the list.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  const_iterator Begin() const { return m_players.begin(); }
  const_iterator End() const { return m_players.end(); }
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }
  // The first entry of that identifier, or End.
  const_iterator Find(const CKelmoraID& id) const;
  std::size_t Size() const { return m_players.size(); }
  // Editing: appends a new player; false for the invalid identifier.
  bool Add(const CKelmoraID& id);

private:
  CKelmoraID m_id;
  Ids m_players;
};

// The player list under the root's PLAYERS identifier, or null.
CKelPlayerList* GetPlayerList(const IKelmoraObjectMap* map);
// The player of that identifier when the list holds it and the map has it as
// a player; null otherwise.
CKelPlayer* FindPlayer(const CKelmoraID& playerId, const CKelPlayerList* list, const IKelmoraObjectMap* map);
// The first listed player whose own race field is that race type; null when
// none (or when a listed identifier is not a player of the map).
CKelPlayer* FindPlayerByRaceId(const CKelmoraID& raceId, const CKelPlayerList* list,
                               const IKelmoraObjectMap* map);
// The first player of the scenario's list whose race category is that one.
CKelPlayer* FindPlayerByRace(const LRaceCategory& race, const IKelmoraObjectMap* map);
