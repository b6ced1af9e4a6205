#pragma once

#include "Data/Units/IUsGlobal.h"
#include "Data/Units/IUsSummon.h"
#include "Data/Units/TUsSoldierImpl.h"
#include "Data/Units/TUsStackLeaderImpl.h"
#include "Data/Units/TUsUnitImpl.h"

// A creature summoned by a spell: it leads itself and lives LIFE_TIME turns.
class TUsSummon : public TUsUnitImpl,
                  public TUsSoldierImpl,
                  public TUsStackLeaderImpl,
                  public IUsSummon,
                  public IUsGlobal
{
public:
  explicit TUsSummon(const UnitRow& row);

  IUsUnitExtension* GetExtension(UsInterface key) override;
  void Link(const CGlobalData& registry) override;

  // Its own size: 1 place when small, 2 when big.
  int GetLeadership() const override { return IsSizeSmall() ? 1 : 2; }
  int GetLifeTime() const override { return *m_lifeTime; }

private:
  OwnerPtr<int32_t> m_lifeTime;
};
