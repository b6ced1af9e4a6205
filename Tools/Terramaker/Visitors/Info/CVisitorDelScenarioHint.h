/*
 * Declares a visitor that needs only the hint list, so it changes things directly in that visit
 * and gathers nothing; ApplyDelScenarioHint runs it.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Takes a listed hint out of the scenario.
class CVisitorDelScenarioHint : public CEditorVisitor
{
public:
  CVisitorDelScenarioHint(const CKelmoraID& hintId, IKelmoraObjectMap* objectMap);

  bool VisitHintList(int mode, CScenarioHintList* hints) override;

private:
  CKelmoraID m_hint;
};

bool ApplyDelScenarioHint(const CKelmoraID& hintId, IKelmoraObjectMap* objectMap, int mode);
}
