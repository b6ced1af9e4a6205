#include "Scenario/Visitors/CScenarioVisitor.h"

bool CScenarioVisitor::VisitDiplomacy(int /*mode*/, CKelDiplomacy* /*diplomacy*/)
{
  return true;
}

bool CScenarioVisitor::VisitCrystalList(int /*mode*/, CKelCrystalList* /*crystals*/)
{
  return true;
}

bool CScenarioVisitor::VisitRodList(int /*mode*/, CKelRodList* /*rods*/)
{
  return true;
}

bool CScenarioVisitor::VisitSpellCast(int /*mode*/, CKelSpellCast* /*casts*/)
{
  return true;
}

bool CScenarioVisitor::VisitSpellEffects(int /*mode*/, CKelSpellEffects* /*effects*/)
{
  return true;
}

bool CScenarioVisitor::VisitMission(int /*mode*/, CKelMission* /*mission*/)
{
  return true;
}

bool CScenarioVisitor::VisitTombList(int /*mode*/, CKelTombList* /*tombs*/)
{
  return true;
}

bool CScenarioVisitor::VisitRuinList(int /*mode*/, CKelRuinList* /*ruins*/)
{
  return true;
}

bool CScenarioVisitor::VisitSiteList(int /*mode*/, CKelSiteList* /*sites*/)
{
  return true;
}

bool CScenarioVisitor::VisitBagList(int /*mode*/, CKelBagList* /*bags*/)
{
  return true;
}

bool CScenarioVisitor::VisitItemList(int /*mode*/, CKelItemList* /*items*/)
{
  return true;
}

bool CScenarioVisitor::VisitLandmarkList(int /*mode*/, CKelLandmarkList* /*landmarks*/)
{
  return true;
}

bool CScenarioVisitor::VisitUnitList(int /*mode*/, CKelUnitList* /*units*/)
{
  return true;
}

bool CScenarioVisitor::VisitStackList(int /*mode*/, CKelStackList* /*stacks*/)
{
  return true;
}

bool CScenarioVisitor::VisitPlan(int /*mode*/, CKelmoraPlan* /*plan*/)
{
  return true;
}

bool CScenarioVisitor::VisitRoadList(int /*mode*/, CKelRoadList* /*roads*/)
{
  return true;
}

bool CScenarioVisitor::VisitMap(int /*mode*/, CKelmoraMap* /*map*/)
{
  return true;
}

bool CScenarioVisitor::VisitFortificationList(int /*mode*/, CFortificationList* /*forts*/)
{
  return true;
}

bool CScenarioVisitor::VisitPlayerList(int /*mode*/, CKelPlayerList* /*players*/)
{
  return true;
}

bool CScenarioVisitor::VisitHintList(int /*mode*/, CScenarioHintList* /*hints*/)
{
  return true;
}

bool CScenarioVisitor::VisitScenarioInfo(int /*mode*/, CScenarioInfo* /*info*/)
{
  return true;
}
