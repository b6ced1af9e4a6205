#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <optional>

class CKelVillage;

// Gives a listed village to a listed player, or makes it neutral (no owner):
// the stack inside passes to the same owner, and the village's cells are
// painted with the land of the owner's race (neutral land without owner),
// their tiles and those around them recomputed. Everything the change needs
// is tested in the check pass; the change happens at once in the stack
// list's operation, the last of its three containers.
class CVisitorChangeVillageOwner : public CScenarioVisitor
{
public:
  // A null owner makes the village neutral.
  CVisitorChangeVillageOwner(const CKelmoraID& villageId, const CKelmoraID* ownerId,
                             IKelmoraObjectMap* objectMap);

  bool VisitPlayerList(int mode, CKelPlayerList* players) override;
  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitStackList(int mode, CKelStackList* stacks) override;

private:
  const CKelmoraID* GetOwnerId() const { return m_ownerId ? &*m_ownerId : nullptr; }
  CKelVillage* FindVillage(const CFortificationList* forts) const;
  // The cells under the village.
  MapPositionSet VillageCells(const CKelVillage& village) const;
  bool CheckStack(const CKelVillage& village, const CKelStackList* stacks) const;
  bool ChangeAll();

  CKelmoraID m_villageId;
  std::optional<CKelmoraID> m_ownerId;
  CFortificationList* m_forts = nullptr;
  CKelmoraMap* m_map = nullptr;
  CKelStackList* m_stacks = nullptr;
};

bool ApplyChangeVillageOwner(const CKelmoraID& villageId, const CKelmoraID* ownerId,
                             IKelmoraObjectMap* objectMap, int mode);
