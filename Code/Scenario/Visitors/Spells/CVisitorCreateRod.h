#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Plants a rod of a listed player on a free plain cell of the map that no
// city covers or touches (diagonals included). The rod's identifier comes
// from its cell, so a cell holds one rod. Everything is tested in the check
// pass; the rod is made, listed and entered in the plan at once in the rod
// list's operation, the last of its three containers.
class CVisitorCreateRod : public CScenarioVisitor
{
public:
  CVisitorCreateRod(const CKelmoraID& ownerId, const MapPosition& position, IKelmoraObjectMap* objectMap);

  bool VisitRodList(int mode, CKelRodList* rods) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlayerList(int mode, CKelPlayerList* players) override;

private:
  bool CheckPlan(const CKelmoraPlan& plan) const;
  bool CheckRodId(const CKelRodList& rods) const;
  bool CreateRod();

  CKelmoraID m_ownerId;
  MapPosition m_position;
  CKelmoraPlan* m_plan = nullptr;
  CKelRodList* m_rods = nullptr;
  CKelmoraMap* m_map = nullptr;
};

bool ApplyCreateRod(const CKelmoraID& ownerId, const MapPosition& position, IKelmoraObjectMap* objectMap,
                    int mode);
