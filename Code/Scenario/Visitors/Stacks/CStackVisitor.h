#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CKelStack;

// The shape of the visitors that change one stack where the stack list is
// visited: the stack must be a created stack of the object map held by that
// list; a member then tests the rest of what its change needs in Check and
// makes the change in Change, which may rely on every test of Check.
class CStackVisitor : public CScenarioVisitor
{
public:
  bool VisitStackList(int mode, CKelStackList* stacks) final;

protected:
  CStackVisitor(const CKelmoraID& stackId, IKelmoraObjectMap* objectMap);

  const CKelmoraID& GetStackId() const { return m_stackId; }

  // Accepts unless overridden.
  virtual bool Check(const CKelStack& stack) const;
  virtual bool Change(CKelStack* stack) = 0;

private:
  CKelmoraID m_stackId;
};
