#pragma once

#include <vector>

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/IKelObject.h"

class CDBTable;
class CGlobalData;
class IDBenvironment;

// One scenario of a campaign with the videos around it.
struct CampaignScenario
{
  CKelmoraID scenarioId;
  char briefing[9] = {};
  char win[9] = {};
  char lose[9] = {};
};

// A series of scenarios played one after another by one race ("CCamp.dbf"
// with its rows of "CScen.dbf").
class CKelCampaign : public IKelObject
{
public:
  using const_iterator = std::vector<CampaignScenario>::const_iterator;

  // Reads the campaign of the row and its scenarios, ordered by their
  // numbers; at least one, each scenario and each number once.
  CKelCampaign(CDBTable& row, const char* folder, IDBenvironment* environment, const CGlobalData& registry);

  const CKelmoraID* GetId() const override { return &m_id; }
  LRaceCategory GetPlayRace() const { return m_playRace; }
  // The animation shown at the end of the campaign.
  const char* GetConclusion() const { return m_conclusion; }

  const_iterator Begin() const { return m_scenarios.begin(); }
  const_iterator End() const { return m_scenarios.end(); }
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }
  // The last scenario.
  const_iterator Last() const { return m_scenarios.end() - 1; }
  // The scenario with that identifier, or End. The introduction answers its
  // last scenario for any identifier, so that it never has a next scenario.
  const_iterator FindScenario(const CKelmoraID& scenarioId) const;

private:
  void ReadScenarios(const char* folder, IDBenvironment* environment);

  CKelmoraID m_id;
  char m_conclusion[9] = {};
  LRaceCategory m_playRace;
  std::vector<CampaignScenario> m_scenarios;
};
