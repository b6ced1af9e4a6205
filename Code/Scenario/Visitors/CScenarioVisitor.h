#pragma once

class CFortificationList;
class CKelBagList;
class CKelCrystalList;
class CKelDiplomacy;
class CKelItemList;
class CKelLandmarkList;
class CKelMission;
class CKelPlayerList;
class CKelRoadList;
class CKelRodList;
class CKelRuinList;
class CKelSiteList;
class CKelSpellCast;
class CKelSpellEffects;
class CKelStackList;
class CKelTombList;
class CKelUnitList;
class CKelmoraMap;
class CKelmoraPlan;
class CScenarioHintList;
class CScenarioInfo;
class IKelmoraObjectMap;

// The base of every change visitor. A visitor is built for one change with
// its arguments and the object map, and offered to the scenario's containers
// (ApplyScenarioVisitor): each container calls the one operation of its kind
// with the mode (0 check, 1 change). Every operation here accepts and touches
// nothing; a visitor overrides those of the containers its change concerns.
class CScenarioVisitor
{
public:
  static constexpr int kCheck = 0;
  static constexpr int kChange = 1;

  explicit CScenarioVisitor(IKelmoraObjectMap* objectMap) noexcept : m_objectMap(objectMap) {}
  CScenarioVisitor(const CScenarioVisitor&) = delete;
  CScenarioVisitor& operator=(const CScenarioVisitor&) = delete;
  virtual ~CScenarioVisitor() { m_objectMap = nullptr; }

  virtual bool VisitDiplomacy(int mode, CKelDiplomacy* diplomacy);
  virtual bool VisitCrystalList(int mode, CKelCrystalList* crystals);
  virtual bool VisitRodList(int mode, CKelRodList* rods);
  virtual bool VisitSpellCast(int mode, CKelSpellCast* casts);
  virtual bool VisitSpellEffects(int mode, CKelSpellEffects* effects);
  virtual bool VisitMission(int mode, CKelMission* mission);
  virtual bool VisitTombList(int mode, CKelTombList* tombs);
  virtual bool VisitRuinList(int mode, CKelRuinList* ruins);
  virtual bool VisitSiteList(int mode, CKelSiteList* sites);
  virtual bool VisitBagList(int mode, CKelBagList* bags);
  virtual bool VisitItemList(int mode, CKelItemList* items);
  virtual bool VisitLandmarkList(int mode, CKelLandmarkList* landmarks);
  virtual bool VisitUnitList(int mode, CKelUnitList* units);
  virtual bool VisitStackList(int mode, CKelStackList* stacks);
  virtual bool VisitPlan(int mode, CKelmoraPlan* plan);
  virtual bool VisitRoadList(int mode, CKelRoadList* roads);
  virtual bool VisitMap(int mode, CKelmoraMap* map);
  virtual bool VisitFortificationList(int mode, CFortificationList* forts);
  virtual bool VisitPlayerList(int mode, CKelPlayerList* players);
  virtual bool VisitHintList(int mode, CScenarioHintList* hints);
  virtual bool VisitScenarioInfo(int mode, CScenarioInfo* info);

  IKelmoraObjectMap* GetObjectMap() const noexcept { return m_objectMap; }

private:
  IKelmoraObjectMap* m_objectMap;
};
