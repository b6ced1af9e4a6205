#pragma once

#include "Data/World/CTurnNumber.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

#include <string>

namespace terramaker
{
// Adds a hint for a turn after the hints of that turn and before those of
// later turns; a null text is empty.
class CVisitorAddScenarioHint : public CEditorVisitor
{
public:
  CVisitorAddScenarioHint(const CTurnNumber& turn, const char* text, IKelmoraObjectMap* objectMap);

  bool VisitHintList(int mode, CScenarioHintList* hints) override;

private:
  CTurnNumber m_turn;
  std::string m_text;
};

bool ApplyAddScenarioHint(const CTurnNumber& turn, const char* text, IKelmoraObjectMap* objectMap, int mode);
}
