#pragma once

#include "Scenario/Sites/CKelSiteMage.h"
#include "Terramaker/Visitors/Sites/CSiteEditVisitor.h"

namespace terramaker
{
// Adds a spell of the game data that a mage tower does not offer yet.
class CVisitorMageAddSpell : public CSiteEditVisitor<CKelSiteMage>
{
public:
  CVisitorMageAddSpell(const CKelmoraID& siteId, const CKelmoraID& spellId, IKelmoraObjectMap* objectMap);

protected:
  bool CheckSite(const CKelSiteMage& site) const override;
  bool ChangeSite(CKelSiteMage& site) override;

private:
  CKelmoraID m_spell;
};

bool ApplyMageAddSpell(const CKelmoraID& siteId, const CKelmoraID& spellId, IKelmoraObjectMap* objectMap,
                       int mode);
}
