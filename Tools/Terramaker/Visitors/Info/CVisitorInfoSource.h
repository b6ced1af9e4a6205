/*
 * Carries one flag value to a scenario's info through a visitor, with a free function that takes
 * the mode.
 */
#pragma once

#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Sets the scenario's SOURCE_M flag.
class CVisitorInfoSource : public CEditorVisitor
{
public:
  CVisitorInfoSource(bool source, IKelmoraObjectMap* objectMap);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;

private:
  bool m_source;
};

bool ApplyInfoSource(bool source, IKelmoraObjectMap* objectMap, int mode);
}
