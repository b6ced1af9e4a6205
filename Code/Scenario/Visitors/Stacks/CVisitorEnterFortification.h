#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CFortification;
class CKelStack;

// Takes a listed stack into a listed city of the same owner that holds no
// stack: the city records the stack, the stack records the city and moves
// to the city's cell. A stack that the mission names cannot enter. The
// change happens at once in the stack list's operation, the last of its
// three containers.
class CVisitorEnterFortification : public CScenarioVisitor
{
public:
  CVisitorEnterFortification(const CKelmoraID& stackId, const CKelmoraID& fortificationId,
                             IKelmoraObjectMap* objectMap);

  bool VisitMission(int mode, CKelMission* mission) override;
  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitStackList(int mode, CKelStackList* stacks) override;

private:
  CFortification* FindCity(const CFortificationList* forts) const;
  CKelStack* FindStack() const;
  bool ChangeAll(CKelStack* stack);

  CKelmoraID m_stackId;
  CKelmoraID m_fortificationId;
  CFortificationList* m_forts = nullptr;
  CKelmoraPlan* m_plan = nullptr;
};

bool ApplyEnterFortification(const CKelmoraID& stackId, const CKelmoraID& fortificationId,
                             IKelmoraObjectMap* objectMap, int mode);
