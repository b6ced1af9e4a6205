#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"

// A rod planted on a cell by a player's leader: it marks the land around
// it as that player's. Its identifier is made from its cell.
class CKelRod : public IKelScenarioObject, public IMapElement
{
public:
  static constexpr const char* kStreamName = "SRod.dbf";
  static constexpr const char* kClassName = ".?AVCKelRod@@";
  // The identifier type of rods ("RD").
  static constexpr int kIdType = 48;

  explicit CKelRod(const CKelmoraID* id);
  CKelRod(const CKelRod&) = delete;
  CKelRod& operator=(const CKelRod&) = delete;
  ~CKelRod() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // ROD_ID, OWNER, POS_X and POS_Y in "SRod.dbf".
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  const MapPosition* GetPosition() const override { return m_position.Get(); }
  const MapSize* GetSize() const override;

  bool IsSetUp() const { return m_owner && m_position; }
  const CKelmoraID* GetOwnerId() const { return m_owner.Get(); }
  // False when set up, when the owner is no player of the map or the cell
  // lies outside 0..255.
  bool Setup(const IKelmoraObjectMap* map, const CKelmoraID& owner, const MapPosition& position);
  // False when not set up.
  bool Clear(const IKelmoraObjectMap* map);

private:
  CKelmoraID m_id;
  OwnerPtr<CKelmoraID> m_owner;
  OwnerPtr<MapPosition> m_position;
};
