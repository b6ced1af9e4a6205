#include "Scenario/Visitors/Sites/CVisitorMageDelSpell.h"

#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorMageDelSpell::CVisitorMageDelSpell(const CKelmoraID& siteId, const CKelmoraID& spellId,
                                           IKelmoraObjectMap* objectMap)
    : CSiteVisitor(siteId, objectMap), m_spellId(spellId)
{
}

bool CVisitorMageDelSpell::Check(const CKelSiteMage& site) const
{
  return site.FindSpell(m_spellId) != site.End();
}

bool CVisitorMageDelSpell::Change(CKelSiteMage* site)
{
  return site->RemoveSpell(this, m_spellId);
}

bool ApplyMageDelSpell(const CKelmoraID& siteId, const CKelmoraID& spellId, IKelmoraObjectMap* objectMap,
                       int mode)
{
  CVisitorMageDelSpell visitor(siteId, spellId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
