/*
 * Tests three scenario texts against their limits and writes them into the scenario info.
 * ApplyInfoText builds a visitor that keeps its own copies of the texts and dispatches it in the
 * caller's mode.
 */
#include "Terramaker/Visitors/Info/CVisitorInfoText.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Terramaker/Model/ScenarioInfoEdits.h"

namespace terramaker
{
// std::string must not be built from a null pointer, hence the fallback to "".
CVisitorInfoText::CVisitorInfoText(const char* description, const char* name, const char* creator,
                                   IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_description(description != nullptr ? description : ""),
      m_name(name != nullptr ? name : ""), m_creator(creator != nullptr ? creator : "")
{
}

bool CVisitorInfoText::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  if (IsCheck(mode))
  {
    // Sizes count chars, not letters, and a text exactly at its limit passes.
    return m_description.size() <= static_cast<std::size_t>(kMaxScenarioDescriptionLength) &&
           m_name.size() <= static_cast<std::size_t>(kMaxScenarioNameLength) &&
           m_creator.size() <= static_cast<std::size_t>(kMaxCreatorLength) &&
           m_name.find('#') == std::string::npos;
  }
  // The chain stops at the first setter that fails; texts set before it stay set.
  return IsChange(mode) && SetScenarioName(*info, m_name.c_str()) &&
         SetScenarioDescription(*info, m_description.c_str()) && SetScenarioCreator(*info, m_creator.c_str());
}

bool ApplyInfoText(const char* description, const char* name, const char* creator,
                   IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorInfoText visitor(description, name, creator, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
