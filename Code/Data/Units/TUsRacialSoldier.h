#pragma once

#include "Data/Units/IUsGlobal.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/TUsSoldierImpl.h"
#include "Data/Units/TUsUnitImpl.h"

// A soldier of a race, level 1 to 4, with its upgrade line: the type it grows
// from, the building that lets it grow and the building that hires it.
class TUsRacialSoldier : public IUsRacialSoldier, public IUsGlobal, public TUsUnitImpl, public TUsSoldierImpl
{
public:
  explicit TUsRacialSoldier(const UnitRow& row);

  IUsUnitExtension* GetExtension(UsInterface key) override;
  void Link(const CGlobalData& registry) override;

  int GetXpNext() const override { return m_xpNext; }
  const CKelmoraID* GetPrevId() const override { return m_prevId.Get(); }
  const CKelmoraID* GetUpgradeBuildingId() const override { return m_upgradeBuildingId.Get(); }
  const CKelmoraID* GetEnrollBuildingId() const override { return m_enrollBuildingId.Get(); }

private:
  void CheckUpgradeLine() const;
  void LinkEnrollBuilding(const CGlobalData& registry) const;
  void LinkPrevious(const CGlobalData& registry) const;

  int32_t m_xpNext = 0;
  OwnerPtr<CKelmoraID> m_prevId;
  OwnerPtr<CKelmoraID> m_upgradeBuildingId;
  OwnerPtr<CKelmoraID> m_enrollBuildingId;
};
