#pragma once

#include "Data/Loading/Extensions.h"
#include "Data/Modifiers/CUmModifier.h"
#include "Data/Units/IUsUnit.h"

// The part every modifier shares: it stands in the chain as a unit, answers
// the identity and category of the unit type at the bottom, offers its own
// extension Ext and passes every other interface query down the
// chain.
template <class Ext> class CUmRelay : public IUsUnit, public Ext, public CUmModifier
{
public:
  explicit CUmRelay(const CKelmoraID& modifierId) : CUmModifier(modifierId) {}
  CUmRelay(const CUmRelay& other) : IUsUnit(), Ext(), CUmModifier(other) {}

  const CKelmoraID* GetId() const override
  {
    IUsUnit* below = GetPrev();
    return below ? below->GetId() : nullptr;
  }
  const LUnitCategory* GetCategory() const override
  {
    IUsUnit* below = GetPrev();
    return below ? below->GetCategory() : nullptr;
  }
  IUsUnitExtension* GetExtension(UsInterface key) override
  {
    if (IUsUnitExtension* own = AnswerExtension<Ext>(this, key))
    {
      return own;
    }
    IUsUnit* below = GetPrev();
    return below ? below->GetExtension(key) : nullptr;
  }

protected:
  // The same interface of the unit directly below, or null.
  Ext* Below() const { return QueryExtension<Ext>(GetPrev()); }
  // Asks the unit below, or answers the fallback when there is none.
  template <class R, class F> R AskBelow(F question, R fallback) const
  {
    Ext* below = Below();
    return below ? question(below) : fallback;
  }
};
