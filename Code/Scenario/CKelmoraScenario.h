#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"

class IKelmoraStream;

// The root of a scenario: its identifier is the scenario's, and it holds the
// identifiers of the scenario's 21 containers, through which every other
// object is reached.
class CKelmoraScenario : public IKelScenarioObject
{
public:
  // The containers in the order of the root's stream.
  enum Container
  {
    INFO,
    HINTS,
    PLAN,
    MAP,
    FORTS,
    ROADS,
    STACKS,
    UNITS,
    LMARKS,
    ITEMS,
    BAGS,
    SITES,
    RUINS,
    TOMBS,
    MISSION,
    PLAYERS,
    SPELLS,
    CASTS,
    DIPLO,
    CRYSTALS,
    RODS,
    kContainerCount
  };

  static constexpr const char* kStreamName = "SScen.dbf";
  static constexpr const char* kClassName = ".?AVCKelmoraScenario@@";
  // The identifier type of scenario roots ("SC").
  static constexpr int kIdType = 16;

  explicit CKelmoraScenario(const CKelmoraID* id);
  CKelmoraScenario(const CKelmoraScenario&) = delete;
  CKelmoraScenario& operator=(const CKelmoraScenario&) = delete;
  ~CKelmoraScenario() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // Writing needs every container identifier set and valid, in every
  // storage; reading replaces them all. Either refuses an identifier of
  // another kind than its container's, with a reason.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  bool HasInfo() const { return m_containerSet[INFO] && m_containers[INFO].IsValid(); }

  // The container's identifier, or null while unset (and for a slot out of range).
  const CKelmoraID* GetContainerId(int container) const;
  // Sets a container's identifier; false for a slot out of range or an
  // identifier that is invalid or of another kind than the container's.
  bool SetContainerId(int container, const CKelmoraID& id);

  // The stream field name of a container ("INFO", "HINTS" ...), null out of range.
  static const char* GetContainerName(int container);
  // The identifier type code number that the container's identifier carries.
  static int GetContainerIdType(int container);
  // The identifier a container gets in a new scenario: the scenario's
  // category and index, the container's type, type index 0.
  static CKelmoraID MakeContainerId(const CKelmoraID& scenarioId, int container);
  // Gives every container the identifier it gets in a new scenario; false
  // when the root's own identifier is invalid.
  bool SetNewContainerIds();

  const CKelmoraID* GetInfoId() const { return GetContainerId(INFO); }
  const CKelmoraID* GetHintListId() const { return GetContainerId(HINTS); }
  const CKelmoraID* GetPlanId() const { return GetContainerId(PLAN); }
  const CKelmoraID* GetMapId() const { return GetContainerId(MAP); }
  const CKelmoraID* GetFortificationListId() const { return GetContainerId(FORTS); }
  const CKelmoraID* GetRoadListId() const { return GetContainerId(ROADS); }
  const CKelmoraID* GetStackListId() const { return GetContainerId(STACKS); }
  const CKelmoraID* GetUnitListId() const { return GetContainerId(UNITS); }
  const CKelmoraID* GetLandmarkListId() const { return GetContainerId(LMARKS); }
  const CKelmoraID* GetItemListId() const { return GetContainerId(ITEMS); }
  const CKelmoraID* GetBagListId() const { return GetContainerId(BAGS); }
  const CKelmoraID* GetSiteListId() const { return GetContainerId(SITES); }
  const CKelmoraID* GetRuinListId() const { return GetContainerId(RUINS); }
  const CKelmoraID* GetTombListId() const { return GetContainerId(TOMBS); }
  const CKelmoraID* GetMissionId() const { return GetContainerId(MISSION); }
  const CKelmoraID* GetPlayerListId() const { return GetContainerId(PLAYERS); }
  const CKelmoraID* GetSpellEffectsId() const { return GetContainerId(SPELLS); }
  const CKelmoraID* GetSpellCastId() const { return GetContainerId(CASTS); }
  const CKelmoraID* GetDiplomacyId() const { return GetContainerId(DIPLO); }
  const CKelmoraID* GetCrystalListId() const { return GetContainerId(CRYSTALS); }
  const CKelmoraID* GetRodListId() const { return GetContainerId(RODS); }

private:
  bool StreamContainers(IKelmoraStream* stream);

  CKelmoraID m_id;
  // The containers' identifiers in place (a load sets 21 of them for every
  // root), each with whether it is set.
  CKelmoraID m_containers[kContainerCount];
  bool m_containerSet[kContainerCount] = {};
};

// The scenario root of the map (the object of its scenario identifier), or
// null when there is none or it is of another class.
CKelmoraScenario* GetScenarioRoot(const IKelmoraObjectMap* map);

// The container of the root's slot (CKelmoraScenario::MAP, ::ITEMS ...) when
// it is of class T; null without a root, without that object or when it is
// of another class.
template <class T> T* FindScenarioContainer(const IKelmoraObjectMap* map, int container)
{
  const CKelmoraScenario* root = GetScenarioRoot(map);
  return root != nullptr ? FindObjectAs<T>(map, root->GetContainerId(container)) : nullptr;
}
