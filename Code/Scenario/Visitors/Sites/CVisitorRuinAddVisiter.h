#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Records that a player visited a ruin; a player recorded already stays
// recorded once.
class CVisitorRuinAddVisiter : public CScenarioVisitor
{
public:
  CVisitorRuinAddVisiter(const CKelmoraID& ruinId, const CKelmoraID& playerId, IKelmoraObjectMap* objectMap);

  bool VisitRuinList(int mode, CKelRuinList* ruins) override;

private:
  CKelmoraID m_ruinId;
  CKelmoraID m_playerId;
};

bool ApplyRuinAddVisiter(const CKelmoraID& ruinId, const CKelmoraID& playerId, IKelmoraObjectMap* objectMap,
                         int mode);
