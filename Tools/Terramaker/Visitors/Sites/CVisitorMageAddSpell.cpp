/*
 * Adds one spell to the offer of a mage tower. The base class finds the tower and calls CheckSite
 * in the check pass and ChangeSite in the change pass.
 */
#include "Terramaker/Visitors/Sites/CVisitorMageAddSpell.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorMageAddSpell::CVisitorMageAddSpell(const CKelmoraID& siteId, const CKelmoraID& spellId,
                                           IKelmoraObjectMap* objectMap)
    : CSiteEditVisitor(siteId, objectMap), m_spell(spellId)
{
}

bool CVisitorMageAddSpell::CheckSite(const CKelSiteMage& site) const
{
  const TGlobalTable* spells = LoadedTable(&CGlobalData::GetSpells);
  // Without a spell table the spell is refused. End() from FindSpell means that the tower does not
  // offer it yet, so adding the same spell twice fails the second time.
  return spells != nullptr && spells->FindObject(m_spell) != nullptr && site.FindSpell(m_spell) == site.End();
}

bool CVisitorMageAddSpell::ChangeSite(CKelSiteMage& site)
{
  return site.AddSpell(this, m_spell);
}

bool ApplyMageAddSpell(const CKelmoraID& siteId, const CKelmoraID& spellId, IKelmoraObjectMap* objectMap,
                       int mode)
{
  CVisitorMageAddSpell visitor(siteId, spellId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
