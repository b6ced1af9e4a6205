#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CFortification;

// Creates a stack around a new leader of a stack-leader type inside a
// listed city that holds no stack: the stack takes the city's owner, stands
// at the city's cell and the city records it. Everything is tested in the
// check; the change happens at once in the unit list's operation, the last
// of its four containers.
class CVisitorCreateStackInside : public CScenarioVisitor
{
public:
  CVisitorCreateStackInside(const CKelmoraID& leaderTypeId, const CKelmoraID& fortificationId,
                            const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap);

  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitStackList(int mode, CKelStackList* stacks) override;
  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  CFortification* FindCity(const CFortificationList* forts) const;
  bool ChangeAll(CKelUnitList* units);

  CKelmoraID m_leaderType;
  CKelmoraID m_fortificationId;
  CTurnNumber m_creationTurn;
  CFortificationList* m_forts = nullptr;
  CKelmoraPlan* m_plan = nullptr;
  CKelStackList* m_stacks = nullptr;
};

bool ApplyCreateStackInside(const CKelmoraID& leaderTypeId, const CKelmoraID& fortificationId,
                            const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap, int mode);
