#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/IKelScenarioObject.h"

#include <vector>

class CScenarioVisitor;
class IKelmoraStream;
class LBuildingCategory;

// The building types a player has built in its capital, kept sorted by
// identifier after every stream. The capital rules add to it through the
// player visitors; nothing takes a building away.
class CPlayerBuildings : public IKelScenarioObject
{
public:
  using Ids = std::vector<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SBuild.dbf";
  static constexpr const char* kListStreamName = "SBuildL.dbf";
  static constexpr const char* kClassName = ".?AVCPlayerBuildings@@";
  // The identifier type of player buildings ("PB").
  static constexpr int kIdType = 28;

  explicit CPlayerBuildings(const CKelmoraID* id);
  CPlayerBuildings(const CPlayerBuildings&) = delete;
  CPlayerBuildings& operator=(const CPlayerBuildings&) = delete;
  ~CPlayerBuildings() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The record of the set, then one record per building under the player's
  // key; reading appends. The list is sorted afterwards and may not hold a
  // building twice.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  // The owner, null until read.
  const CKelmoraID* GetPlayerId() const { return m_player.Get(); }
  const_iterator Begin() const { return m_buildings.begin(); }
  const_iterator End() const { return m_buildings.end(); }
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }
  std::size_t Size() const { return m_buildings.size(); }
  const_iterator Find(const CKelmoraID& buildingId) const;
  bool Contains(const CKelmoraID& buildingId) const { return Find(buildingId) != End(); }
  // The first held building of that category, or End.
  const_iterator FindByCategory(const LBuildingCategory& category) const;
  // The first held building that is an alternative of the given one; null
  // when none or when the given one is no building type.
  const CKelmoraID* FindConflicting(const CKelmoraID& buildingId) const;
  // False when already held.
  bool Add(CScenarioVisitor* visitor, const CKelmoraID& buildingId);
  // Editing: the set of a new player; false when it has its player already.
  bool InitNew(const CKelmoraID& playerId);

private:
  bool StreamFields(IKelmoraStreamEnv* env, IKelmoraStream* stream);

  CKelmoraID m_id;
  OwnerPtr<CKelmoraID> m_player;
  Ids m_buildings;
};

// The buildings object of the player of that identifier, or null.
CPlayerBuildings* GetPlayerBuildings(const IKelmoraObjectMap* map, const CKelmoraID& playerId);
