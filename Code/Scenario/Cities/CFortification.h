#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Data/Modifiers/CPercent.h"
#include "Scenario/Features/IKelObjective.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"

class CKelInventory;
class CKelUnitGroupFortification;
class CScenarioText;
class CScenarioVisitor;
class IKelmoraStream;
class TRaceType;

// A city on the map: a village or a race's capital. Every city has a name
// and a description, an owner (none for a neutral city), a garrison, an
// inventory, the one stack that stands in it, its first cell and its count
// of mentions as an objective. What differs by kind (tier, regeneration,
// scouting range, protection and the kind's own fields) the kinds answer.
class CFortification : public IKelScenarioObject, public IKelObjective, public IMapElement
{
public:
  static constexpr const char* kStreamName = "SFort.dbf";
  // The identifier type of fortifications ("FO").
  static constexpr int kIdType = 23;
  using Ids = ky_vector<CKelmoraID>;

  explicit CFortification(const CKelmoraID* id);
  CFortification(const CFortification&) = delete;
  CFortification& operator=(const CFortification&) = delete;
  ~CFortification() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The common fields and then the kind's in one record of "SFort.dbf",
  // then the garrison and the inventory under the city's identifier.
  // Reading replaces the texts, garrison, inventory and objective count.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  virtual const char* GetName() const;
  // The name in every language; null before the city is set up.
  const CScenarioText* GetNameText() const { return m_name.Get(); }
  virtual const char* GetDescription() const;
  virtual const CKelmoraID* GetOwnerId() const { return m_owner.Get(); }
  virtual void GetRegeneration(CPercent* percent, const IKelmoraObjectMap* map) const = 0;
  virtual int GetScoutRange(const IKelmoraObjectMap* map) const = 0;
  // 1..5 for a village, 6 for a capital.
  virtual int GetTier(const IKelmoraObjectMap* map) const = 0;
  // The unit modifiers that protect the garrison.
  virtual void GetProtection(const IKelmoraObjectMap* map, Ids* modifiers) const = 0;
  virtual bool ChangeObjectiveCount(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, bool add);
  // The current language's string; false when not set up or text is null.
  virtual bool SetName(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, const char* text);
  virtual bool SetDescription(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, const char* text);
  virtual bool StreamKind(const IKelmoraObjectMap* map, IKelmoraStream* stream) = 0;
  // A copy of the owner, or none; true.
  virtual bool SetOwnerId(const CKelmoraID* owner);

  bool IsObjective() const override { return m_objectiveCount && *m_objectiveCount > 0; }
  const MapPosition* GetPosition() const override { return &m_position; }

  // Read or created: the name text exists.
  bool IsSetUp() const { return static_cast<bool>(m_name); }
  CKelUnitGroupFortification* GetGroup() const { return m_garrison.Get(); }
  CKelInventory* GetInventory() const { return m_inventory.Get(); }
  const CKelmoraID* GetStackId() const { return m_stack.Get(); }
  // Records the stack that comes to stand in the city: a stack of the map
  // with the city's owner (both none counts as the same); false when the
  // city is not set up or holds a stack already.
  bool EnterStack(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, const CKelmoraID& stackId);
  // Clears the stack that stands in the city; false when not set up or
  // there is none.
  bool LeaveStack(CScenarioVisitor* visitor);

  // Editing. A new city at its first cell: the texts "City Name" and "City
  // Description", an empty garrison and inventory, no objective mention.
  // False when set up already, or without a map or off it.
  bool InitNew(const IKelmoraObjectMap* map, const MapPosition& position);
  // Moves the city: false without a map or off it.
  bool SetPosition(const IKelmoraObjectMap* map, const MapPosition& position);

protected:
  // The owner's race type through the owning player, or null.
  const TRaceType* GetOwnerRace(const IKelmoraObjectMap* map) const;

private:
  bool StreamFields(IKelmoraStream* stream);
  void ReplaceMembers();
  bool FitsOnMap(const IKelmoraObjectMap* map, const MapPosition& position) const;

  CKelmoraID m_id;
  OwnerPtr<CScenarioText> m_name;
  OwnerPtr<CScenarioText> m_description;
  OwnerPtr<CKelUnitGroupFortification> m_garrison;
  OwnerPtr<CKelInventory> m_inventory;
  OwnerPtr<CKelmoraID> m_owner;
  OwnerPtr<CKelmoraID> m_stack;
  OwnerPtr<int> m_objectiveCount;
  MapPosition m_position{0, 0};
};
