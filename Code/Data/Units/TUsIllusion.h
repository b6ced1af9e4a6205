#pragma once

#include "Data/Units/IUsIllusion.h"
#include "Data/Units/TUsSummon.h"

// A summoned illusion: as a summon, but no attack source can harm it.
class TUsIllusion : public TUsSummon, public IUsIllusion
{
public:
  explicit TUsIllusion(const UnitRow& row) : TUsSummon(row) {}

  IUsUnitExtension* GetExtension(UsInterface key) override;
  const LImmuneCat* GetImmunity(const LAttackSource*) const override { return &LImmuneCat::L_ALWAYS; }
};
