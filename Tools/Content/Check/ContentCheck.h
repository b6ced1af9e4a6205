#pragma once

#include "Content/Check/BalanceModel.h"
#include "Content/Tables/ContentTable.h"

#include <map>
#include <string>
#include <vector>

// Reads the built game data tables of a data folder, prints per race the
// worth of every unit and spell against the balance model (markdown tables)
// and lists every finding: a price or casting cost further from the model
// than the tolerance, and the rules of the sample data that the model
// assumes (each race pays its spells in its own mana, every summon has its
// spell, leader lines rise to level 5, upgrades add hit points and damage...).
class ContentCheck
{
public:
  bool Load(const std::string& folder, std::string& error);
  // The report; the findings are its last section.
  std::string Run(int tolerancePercent);
  const std::vector<std::string>& GetFindings() const { return m_findings; }

private:
  std::string Text(const std::string& id) const;
  std::string UnitName(const std::string& unitId) const;
  size_t UnitRow(const std::string& unitId) const;
  AttackStats AttackOf(size_t unitRow) const;
  UnitStats StatsOf(size_t unitRow) const;
  double WorthOf(size_t unitRow) const;
  // A noble's worth by the noble model (it does not fight).
  double NobleWorthOf(size_t unitRow) const;
  SpellStats SpellStatsOf(size_t spellRow) const;
  std::vector<std::string> SpellRaces(const std::string& spellId) const;
  int RaceMana(const std::string& raceId) const;
  std::map<int, int> ImmunitiesOf(const std::string& unitId) const;
  std::vector<std::string> LeaderLine(const std::string& firstId) const;
  double WorthPer100Gold(size_t unitRow) const;
  bool IsOff(double deviation) const;
  void Finding(const std::string& text);

  void PrintSoldiers(const std::string& raceId, std::string& out);
  void PrintLeaders(const std::string& raceId, std::string& out);
  void PrintOthers(const std::string& raceId, std::string& out);
  void PrintSpells(const std::string& raceId, std::string& out);

  void CheckSpellMana();
  void CheckSpellLadders();
  void CheckWandCosts();
  void CheckSpellPrices();
  void CheckItemPrices();
  void CheckSummons();
  void CheckUpgradeGrowth();
  void CheckUpgradeImmunities();
  void CheckRaceImmunities();
  void CheckAnswerableWards();
  void CheckDescriptionReach();
  void CheckLeaderLines();
  void CheckLeaderPrices();
  void CheckLeaderUpgrades();
  void CheckNoblePrices();
  void CheckGuardians();
  void CheckRaceTemplates();
  void CheckSpecialBranches();
  void CheckMoveAbilities();
  void CheckBuildingTexts();
  void CheckNeutralPrices();
  void CheckFirstHires();
  void CheckKillExperience();
  void CheckCapitalNobles();
  void CheckDifficulties();

  std::map<std::string, ContentTable> m_tables;
  std::map<std::string, size_t> m_unitRows;
  std::map<std::string, std::string> m_texts;
  BalanceModel m_model{50};
  int m_tolerance = BalanceModel::kTolerancePercent;
  std::vector<std::string> m_findings;
};
