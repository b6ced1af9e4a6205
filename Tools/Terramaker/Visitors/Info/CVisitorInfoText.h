#pragma once

#include "Terramaker/Visitors/CEditorVisitor.h"

#include <string>

namespace terramaker
{
// Sets the scenario's name (at most 64 characters, no '#'), description
// (at most 254) and creator (at most 20); null texts are empty.
class CVisitorInfoText : public CEditorVisitor
{
public:
  CVisitorInfoText(const char* description, const char* name, const char* creator,
                   IKelmoraObjectMap* objectMap);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;

private:
  std::string m_description;
  std::string m_name;
  std::string m_creator;
};

bool ApplyInfoText(const char* description, const char* name, const char* creator,
                   IKelmoraObjectMap* objectMap, int mode);
}
