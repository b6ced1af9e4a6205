/*
 * Declares the visitor that deletes a site by its identifier, and the function that runs it.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Takes a listed site that the plan holds off the map.
class CVisitorEraseSite : public CEditorVisitor
{
public:
  CVisitorEraseSite(const CKelmoraID& siteId, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitSiteList(int mode, CKelSiteList* sites) override;

private:
  bool Change() override;

  CKelmoraID m_site;
  // This pointer and m_sites are handed to Gather outside the check pass and used by Change; the
  // visitor does not own them.
  CKelmoraPlan* m_plan = nullptr;
  CKelSiteList* m_sites = nullptr;
};

bool ApplyEraseSite(const CKelmoraID& siteId, IKelmoraObjectMap* objectMap, int mode);
}
