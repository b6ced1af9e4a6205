#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Ends the effect of an origin on a unit.
class CVisitorDelSpellEffect : public CScenarioVisitor
{
public:
  CVisitorDelSpellEffect(const CKelmoraID& unitId, const CKelmoraID& originId, IKelmoraObjectMap* objectMap);

  bool VisitSpellEffects(int mode, CKelSpellEffects* effects) override;

private:
  CKelmoraID m_unitId;
  CKelmoraID m_originId;
};

bool ApplyDelSpellEffect(const CKelmoraID& unitId, const CKelmoraID& originId, IKelmoraObjectMap* objectMap,
                         int mode);
