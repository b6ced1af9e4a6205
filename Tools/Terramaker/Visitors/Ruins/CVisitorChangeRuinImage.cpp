/*
 * Replaces both pictures of a ruin. The base class finds the ruin and drives the passes; as
 * CheckRuin is not overridden, any ruin that is set up passes the check.
 */
#include "Terramaker/Visitors/Ruins/CVisitorChangeRuinImage.h"

#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
// The false means the ruin need not be in the ruin list. Null names are replaced first, because a
// std::string must not be built from a null pointer.
CVisitorChangeRuinImage::CVisitorChangeRuinImage(const CKelmoraID& ruinId, const char* normalImage,
                                                 const char* lootedImage, IKelmoraObjectMap* objectMap)
    : CRuinEditVisitor(ruinId, false, objectMap), m_normalImage(normalImage != nullptr ? normalImage : ""),
      m_lootedImage(lootedImage != nullptr ? lootedImage : "")
{
}

bool CVisitorChangeRuinImage::ChangeRuin(CKelRuin& ruin)
{
  ruin.SetImages(m_normalImage.c_str(), m_lootedImage.c_str());
  return true;
}

bool ApplyChangeRuinImage(const CKelmoraID& ruinId, const char* normalImage, const char* lootedImage,
                          IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeRuinImage visitor(ruinId, normalImage, lootedImage, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
