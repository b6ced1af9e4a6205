/*
 * Replaces a ruin's title and description together. The base class finds the ruin and chooses the
 * pass, and this class adds no check of its own.
 */
#include "Terramaker/Visitors/Ruins/CVisitorChangeRuinInfo.h"

#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorChangeRuinInfo::CVisitorChangeRuinInfo(const CKelmoraID& ruinId, const char* title,
                                               const char* description, IKelmoraObjectMap* objectMap)
    : CRuinEditVisitor(ruinId, false, objectMap), m_title(title != nullptr ? title : ""),
      m_description(description != nullptr ? description : "")
{
}

bool CVisitorChangeRuinInfo::ChangeRuin(CKelRuin& ruin)
{
  // The result of SetTexts decides the change pass, so refused texts make the visit fail.
  return ruin.SetTexts(m_title.c_str(), m_description.c_str());
}

bool ApplyChangeRuinInfo(const CKelmoraID& ruinId, const char* title, const char* description,
                         IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeRuinInfo visitor(ruinId, title, description, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
