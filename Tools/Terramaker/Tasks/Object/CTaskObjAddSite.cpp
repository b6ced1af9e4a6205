/*
 * Places a 3 by 3 site of the category given at construction.
 */
#include "Terramaker/Tasks/Object/CTaskObjAddSite.h"

#include "Terramaker/Names/EditorNames.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

namespace terramaker
{
CTaskObjAddSite::CTaskObjAddSite(CObjectInterf& view, const LSiteCategory& kind)
    : CTaskObj(view), m_kind(kind), m_image(SiteImage(kind))
{
  BuildCursors(m_image.c_str());
}

bool CTaskObjAddSite::CanApply(const MapPosition& cell)
{
  // The trial passes no names; Apply supplies those of the category.
  return PlaceSite(GetObjectMap(), m_kind, cell, m_image.c_str(), nullptr, 0);
}

bool CTaskObjAddSite::Apply(const MapPosition& cell)
{
  if (!PlaceSite(GetObjectMap(), m_kind, cell, m_image.c_str(), SiteNames(m_kind), 1))
  {
    return false;
  }
  ShowObjectsAt(GetObjectMap(), cell);
  RedrawAll();
  return true;
}
}
