#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CKelUnitGroup;
class CUnitPosValidator;

// Exchanges the units of two places, in one group or between the groups of
// two owners (stacks, fortifications, ruins): the unit at the from-place
// goes to the to-place and whatever stands there comes back. A big unit
// keeps both places of its column; the one or two small units it changes
// places with take the two places of the column it leaves.
//
// The check pass brings both ends to the big unit's column and makes the
// big unit, if any, the one that moves from the from-place; the change pass
// works on those values.
class CVisitorSwapUnitPosition : public CScenarioVisitor
{
public:
  CVisitorSwapUnitPosition(int fromPosition, const CKelmoraID& fromGroupOwnerId, int toPosition,
                           const CKelmoraID& toGroupOwnerId, IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  // The units that change places: the first from the from-place, the
  // second from the to-place, the third from the place after the to-place
  // when the first is big and the second is not. Pointers into the groups.
  struct Movers
  {
    const CKelmoraID* first = nullptr;
    const CKelmoraID* second = nullptr;
    const CKelmoraID* third = nullptr;
  };

  bool Check();
  bool Change();
  void Normalise(const CKelUnitGroup* from, const CKelUnitGroup* to);
  Movers FindMovers(const CKelUnitGroup* from, const CKelUnitGroup* to) const;
  // The landing places of the second and third units.
  int SecondLanding() const;
  int ThirdLanding() const;
  // The positions of the group, or of both groups, once the movers stand at
  // their landing places; false when a landing place does not suit its unit.
  bool ArrangeOneGroup(const CKelUnitGroup* group, const Movers& movers, CUnitPosValidator* result) const;
  bool ArrangeTwoGroups(const CKelUnitGroup* from, const CKelUnitGroup* to, const Movers& movers) const;
  bool CheckTwoGroups(const CKelUnitGroup* from, const CKelUnitGroup* to, const Movers& movers) const;

  int m_fromPosition;
  CKelmoraID m_fromGroupOwnerId;
  int m_toPosition;
  CKelmoraID m_toGroupOwnerId;
  bool m_crossed = false;
};

bool ApplySwapUnitPosition(int fromPosition, const CKelmoraID& fromGroupOwnerId, int toPosition,
                           const CKelmoraID& toGroupOwnerId, IKelmoraObjectMap* objectMap, int mode);
