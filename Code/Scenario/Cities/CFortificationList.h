#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_c_s.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/Map/MapGeometry.h"

#include <vector>

class CCapital;
class CFortification;
class LRaceCategory;
class TRaceType;

// The fortifications of the scenario, each once, in the order they came.
class CFortificationList : public IKelScenarioObserver
{
public:
  using Ids = ky_c_s<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SFortL.dbf";
  static constexpr const char* kClassName = ".?AVCFortificationList@@";
  // The identifier type of the fortification list ("CT").
  static constexpr int kIdType = 22;

  explicit CFortificationList(const CKelmoraID* id);
  CFortificationList(const CFortificationList&) = delete;
  CFortificationList& operator=(const CFortificationList&) = delete;
  ~CFortificationList() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("CITIES") and one FORT_ID record per city in "SFortL.dbf";
  // reading replaces the list, an identifier read twice kept once.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // False unless the identifier is a fortification of the map not listed.
  bool Add(const IKelmoraObjectMap* objectMap, CScenarioVisitor* visitor, const CKelmoraID& fortification);
  // Editing: false when the city is not listed.
  bool Remove(CScenarioVisitor* visitor, const CKelmoraID& fortification);

  const_iterator Begin() const { return m_forts.begin(); }
  const_iterator End() const { return m_forts.end(); }
  const_iterator Find(const CKelmoraID& fortification) const { return m_forts.Find(fortification); }
  int GetCount() const { return static_cast<int>(m_forts.Size()); }

private:
  CKelmoraID m_id;
  Ids m_forts;
};

// The fortification list of the scenario (the root's FORTS), or null.
CFortificationList* GetFortificationList(const IKelmoraObjectMap* objectMap);
// The fortification of that identifier when the list holds it and the map has
// it as a fortification; null otherwise.
CFortification* FindFortification(const CKelmoraID& fortification, const CFortificationList* list,
                                  const IKelmoraObjectMap* objectMap);
// The race of the city's owner; null for a neutral city or without a map.
const TRaceType* GetFortificationRaceType(const CFortification* fortification,
                                          const IKelmoraObjectMap* objectMap);
// The first listed owned capital whose owner is of that race, or null.
CCapital* FindRaceCapital(const LRaceCategory& race, const IKelmoraObjectMap* objectMap);
// The capital of the player's race; null when the identifier is no player.
CCapital* GetPlayerCapital(const CKelmoraID& playerId, const IKelmoraObjectMap* objectMap);
// The last cell of an element: position + size - 1 on both axes.
MapPosition GetFarCorner(const MapPosition& position, const MapSize& size);
// The far corner of the fortification, where an entering stack stands;
// (0, 0) when the identifier is no fortification.
MapPosition GetFortificationCorner(const CKelmoraID& fortification, const IKelmoraObjectMap* objectMap);
// The cell is one of the 2 x 2 cells that end at the far corner.
bool IsInFortificationCorner(const CKelmoraID& fortification, const MapPosition& position,
                             const IKelmoraObjectMap* objectMap);
// Appends the cells at (1, 1), (0, 1), (1, 0), (-1, 1), (1, -1) from the cell.
void AddCornerNeighbourCells(std::vector<MapPosition>* cells, const MapPosition& position);
