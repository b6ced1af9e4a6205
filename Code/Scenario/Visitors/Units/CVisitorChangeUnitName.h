#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <string>

// Names a unit in the current language: 1 to 18 characters. Only a stack
// leader keeps a name of its own; other units answer with their type's.
class CVisitorChangeUnitName : public CScenarioVisitor
{
public:
  CVisitorChangeUnitName(const CKelmoraID& unitId, const char* name, IKelmoraObjectMap* objectMap);

  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  CKelmoraID m_unitId;
  std::string m_name;
};

bool ApplyChangeUnitName(const CKelmoraID& unitId, const char* name, IKelmoraObjectMap* objectMap, int mode);
