/*
 * Sets one yes-or-no value in the scenario info, through a visitor that ApplyInfoSource builds for
 * a single call.
 */
#include "Terramaker/Visitors/Info/CVisitorInfoSource.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Terramaker/Model/ScenarioInfoEdits.h"

namespace terramaker
{
CVisitorInfoSource::CVisitorInfoSource(bool source, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_source(source)
{
}

bool CVisitorInfoSource::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  // Both values of a bool are allowed, so mode 0 has nothing to test and passes; a mode other than
  // 0 and 1 answers false.
  return IsCheck(mode) || (IsChange(mode) && SetScenarioSourceM(*info, m_source));
}

bool ApplyInfoSource(bool source, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorInfoSource visitor(source, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
