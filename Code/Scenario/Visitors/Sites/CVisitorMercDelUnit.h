#pragma once

#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Visitors/Sites/CSiteVisitor.h"

// Takes a unit type out of a listed mercenary camp's offer; the rest of the
// offer is ordered by name, then level.
class CVisitorMercDelUnit : public CSiteVisitor<CKelSiteMercs>
{
public:
  CVisitorMercDelUnit(const CKelmoraID& siteId, const CKelmoraID& unitId, IKelmoraObjectMap* objectMap);

private:
  bool Check(const CKelSiteMercs& site) const override;
  bool Change(CKelSiteMercs* site) override;

  CKelmoraID m_unitId;
};

bool ApplyMercDelUnit(const CKelmoraID& siteId, const CKelmoraID& unitId, IKelmoraObjectMap* objectMap,
                      int mode);
