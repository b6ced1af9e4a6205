#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelScenarioObserver.h"

class IKelmoraStream;

// The scenario's objective: its category, the ruin, stack or city it names
// and a quantity.
class CKelMission : public IKelScenarioObserver
{
public:
  static constexpr const char* kStreamName = "SObj.dbf";
  static constexpr const char* kClassName = ".?AVCKelMission@@";
  // The identifier type of the mission ("MI").
  static constexpr int kIdType = 20;

  explicit CKelMission(const CKelmoraID* id);
  CKelMission(const CKelMission&) = delete;
  CKelMission& operator=(const CKelMission&) = delete;
  ~CKelMission() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // MISSION_ID, OBJV_ID, OBJV_CAT (a category of the game data) and
  // OBJV_QTY (0 for none) in "SObj.dbf".
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  const LObjectiveCategory& GetCategory() const { return m_category; }
  const CKelmoraID* GetObjectiveId() const { return m_objective.Get(); }
  // The quantity, 0 when none.
  int GetQuantity() const { return m_quantity ? *m_quantity : 0; }
  // Whether the mission is to loot, destroy or occupy that object (no object
  // and no objective count as equal).
  bool IsObjectiveObject(const CKelmoraID* id) const;
  void Set(const LObjectiveCategory& category, const CKelmoraID* objective, int quantity);

private:
  bool StreamFields(IKelmoraStream* stream);
  bool StreamCategory(IKelmoraStream* stream);
  bool StreamQuantity(IKelmoraStream* stream);

  CKelmoraID m_id;
  LObjectiveCategory m_category;
  OwnerPtr<CKelmoraID> m_objective;
  OwnerPtr<int> m_quantity;
};

// The mission of the scenario (the root's MISSION), or null.
CKelMission* GetMission(const IKelmoraObjectMap* objectMap);
