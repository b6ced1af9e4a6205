#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Records an effect on a listed unit from a lowering or boosting spell or a
// boost potion, cast by a listed player, until a turn; one per unit and
// origin.
class CVisitorAddSpellEffect : public CScenarioVisitor
{
public:
  CVisitorAddSpellEffect(const CKelmoraID& unitId, const CKelmoraID& originId, const CKelmoraID& casterId,
                         const CTurnNumber& stopTurn, IKelmoraObjectMap* objectMap);

  bool VisitSpellEffects(int mode, CKelSpellEffects* effects) override;
  bool VisitUnitList(int mode, CKelUnitList* units) override;
  bool VisitPlayerList(int mode, CKelPlayerList* players) override;

private:
  CKelmoraID m_unitId;
  CKelmoraID m_originId;
  CKelmoraID m_casterId;
  CTurnNumber m_stopTurn;
};

bool ApplyAddSpellEffect(const CKelmoraID& unitId, const CKelmoraID& originId, const CKelmoraID& casterId,
                         const CTurnNumber& stopTurn, IKelmoraObjectMap* objectMap, int mode);
