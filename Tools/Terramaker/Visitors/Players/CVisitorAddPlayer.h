#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Adds a player of a lord type's race with its capital of 5 x 5 cells on
// free plain ground: refused for a lord of a race that is not playable or
// lacks its guardian or first leader, a race that plays already or has a
// capital, or a footprint that leaves the map, is not plain or is covered.
class CVisitorAddPlayer : public CEditorVisitor
{
public:
  CVisitorAddPlayer(const CKelmoraID& lordTypeId, const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;
  bool VisitPlayerList(int mode, CKelPlayerList* players) override;
  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;

private:
  bool Change() override;
  // The race category of the lord type when it may found a player.
  const LRaceCategory* PlayableRace() const;

  CKelmoraID m_lord;
  MapPosition m_cell;
  CScenarioInfo* m_info = nullptr;
  CKelPlayerList* m_players = nullptr;
  CFortificationList* m_forts = nullptr;
  CKelmoraPlan* m_plan = nullptr;
};

bool ApplyAddPlayer(const CKelmoraID& lordTypeId, const MapPosition& cell, IKelmoraObjectMap* objectMap,
                    int mode);
}
