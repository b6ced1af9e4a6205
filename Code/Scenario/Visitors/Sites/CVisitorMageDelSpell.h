#pragma once

#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Visitors/Sites/CSiteVisitor.h"

// Takes a spell out of a listed mage tower's offer.
class CVisitorMageDelSpell : public CSiteVisitor<CKelSiteMage>
{
public:
  CVisitorMageDelSpell(const CKelmoraID& siteId, const CKelmoraID& spellId, IKelmoraObjectMap* objectMap);

private:
  bool Check(const CKelSiteMage& site) const override;
  bool Change(CKelSiteMage* site) override;

  CKelmoraID m_spellId;
};

bool ApplyMageDelSpell(const CKelmoraID& siteId, const CKelmoraID& spellId, IKelmoraObjectMap* objectMap,
                       int mode);
