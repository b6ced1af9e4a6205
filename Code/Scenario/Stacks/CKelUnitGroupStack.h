#pragma once

#include "Scenario/Units/CKelUnitGroup.h"

class CKelStack;
class IUsUnit;

// A stack's units: as many places as the leader's leadership, no second
// stack leader and no guardian; units that join or leave gain or lose the
// stack's equipment modifiers, and the leader joining or leaving sets the
// stack's leader. While the leader is dead no unit joins or leaves, and the
// leader leaves only as the last unit.
class CKelUnitGroupStack : public CKelUnitGroup
{
public:
  explicit CKelUnitGroupStack(CKelStack* stack);
  ~CKelUnitGroupStack() override;

  bool AddFirstUnit(const CKelmoraID* unitId, int position, IKelmoraObjectMap* map) override;
  int GetCapacity(const IKelmoraObjectMap* map) const override;
  bool AddUnit(CScenarioVisitor* visitor, const CKelmoraID& unitId, int position,
               IKelmoraObjectMap* map) override;
  bool RemoveUnit(CScenarioVisitor* visitor, const CKelmoraID& unitId, IKelmoraObjectMap* map) override;
  bool CanAddUnitType(const IKelmoraObjectMap* map, const CKelmoraID& typeId) const override;
  bool CanRemoveUnitId(const IKelmoraObjectMap* map, const CKelmoraID& unitId) const override;

  // Whether a unit of the type could take the leader's place: the stack has
  // a leader unit in the group, the type leads stacks, its leadership holds
  // the places of the other units and its own, and it fits at the leader's
  // position (a big one in the leader's column).
  bool CanReplaceLeader(const IKelmoraObjectMap* map, const CKelmoraID& typeId) const;
  // The new unit (of the map, not in the group) takes the leader's place
  // and becomes the stack's leader; the old leader leaves the group with the
  // stack's equipment modifiers. Nothing changes when CanReplaceLeader
  // refuses the new unit's type.
  bool ReplaceLeader(CScenarioVisitor* visitor, const CKelmoraID& newLeaderId, IKelmoraObjectMap* map);

private:
  bool CanReplaceLeaderWith(const IKelmoraObjectMap* map, IUsUnit* type) const;

  CKelStack* m_stack;
};
