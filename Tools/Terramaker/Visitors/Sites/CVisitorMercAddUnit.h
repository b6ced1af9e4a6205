#pragma once

#include "Scenario/Sites/CKelSiteMercs.h"
#include "Terramaker/Visitors/Sites/CSiteEditVisitor.h"

namespace terramaker
{
// Adds a unit type of the game data that leads no stack to a mercenary
// camp's offer, once; the offer stays in its order by name, then level.
class CVisitorMercAddUnit : public CSiteEditVisitor<CKelSiteMercs>
{
public:
  CVisitorMercAddUnit(const CKelmoraID& siteId, const CKelmoraID& unitTypeId, bool unique,
                      IKelmoraObjectMap* objectMap);

protected:
  bool CheckSite(const CKelSiteMercs& site) const override;
  bool ChangeSite(CKelSiteMercs& site) override;

private:
  CKelmoraID m_unitType;
  bool m_unique;
};

bool ApplyMercAddUnit(const CKelmoraID& siteId, const CKelmoraID& unitTypeId, bool unique,
                      IKelmoraObjectMap* objectMap, int mode);
}
