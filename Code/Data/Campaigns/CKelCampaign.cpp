/*
 * Builds a campaign from its own row and the matching rows of the scenario table. The identifier
 * has to be read before ReadScenarios runs, because the rows are selected by it. Each row becomes
 * a numbered entry that is checked for the kind of its identifier and for duplicates; once all are
 * in, the entries are sorted and the numbers dropped. From then on, the order of the list alone
 * says which scenario comes next.
 */
#include "Data/Campaigns/CKelCampaign.h"

#include "Base/Database/CDBTable.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Enums/CEnumConstantTable.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/OwnerRows.h"

#include <algorithm>
#include <utility>

namespace
{
const char kScenarioTable[] = "CScen.dbf";

using NumberedScenario = std::pair<int32_t, CampaignScenario>;

bool IsScenarioId(const CKelmoraID& id)
{
  return id.GetCategory() == ParseIdCategory("S") && id.GetType() == ParseIdType("SC");
}

NumberedScenario ReadScenario(CDBTable& row)
{
  NumberedScenario entry;
  ReadIntField(entry.first, row, "SCEN_NO");
  CampaignScenario& scenario = entry.second;
  ReadIdField(scenario.scenarioId, row, "SCEN_ID");
  ReadNameField(scenario.briefing, row, "SMK_BRIEF");
  ReadNameField(scenario.win, row, "SMK_WIN");
  ReadNameField(scenario.lose, row, "SMK_LOSE");
  return entry;
}
}

CKelCampaign::CKelCampaign(CDBTable& row, const char* folder, IDBenvironment* environment,
                           const CGlobalData& registry)
{
  ReadIdField(m_id, row, "CAMP_ID");
  ReadNameField(m_conclusion, row, "CONCLUSION");
  ReadEnumField(m_playRace, row, "PLAY_RACE", registry.GetRaceCategories());
  ReadScenarios(folder, environment);
}

void CKelCampaign::ReadScenarios(const char* folder, IDBenvironment* environment)
{
  CDBTable rows = OpenOwnerRows(environment, folder, kScenarioTable, "CAMP_ID", m_id);
  auto readRow = [](CDBTable& row, std::vector<NumberedScenario>& read, int)
  {
    NumberedScenario entry = ReadScenario(row);
    const IdString id(entry.second.scenarioId);
    if (!IsScenarioId(entry.second.scenarioId))
    {
      ThrowDbFormatted("Campaign: Invalid scenario '%s', query '%s'", id.c_str(), DbTableQuery(row));
    }
    // Either clash is enough: once number 1 with scenario A is in, number 1 with B and number 2
    // with A are both refused.
    const bool known =
        std::any_of(read.begin(), read.end(),
                    [&](const NumberedScenario& other) {
                      return other.first == entry.first || other.second.scenarioId == entry.second.scenarioId;
                    });
    if (known)
    {
      ThrowDbFormatted("Campaign: Duplicate scenario '%s', query '%s'", id.c_str(), DbTableQuery(row));
    }
    read.push_back(entry);
  };
  std::vector<NumberedScenario> read;
  ForEachRow(rows, readRow, read, 0);
  // The order is made here, whatever order the rows came in: numbers 7, 2, 5 become 2, 5, 7. Gaps
  // are allowed, and the duplicate check has ruled out ties.
  std::stable_sort(read.begin(), read.end(),
                   [](const NumberedScenario& a, const NumberedScenario& b) { return a.first < b.first; });
  for (const NumberedScenario& entry : read)
  {
    m_scenarios.push_back(entry.second);
  }
  // Last steps back one from the end of the list, so it relies on there being at least one
  // scenario.
  if (m_scenarios.empty())
  {
    ThrowDbFormatted("Campaign: Missing scenarios for campaign '%s'", IdString(m_id).c_str());
  }
}

CKelCampaign::const_iterator CKelCampaign::FindScenario(const CKelmoraID& scenarioId) const
{
  // The given identifier is not looked at in this case, so the result does not tell whether the
  // scenario belongs to this campaign.
  if (m_id == CampaignId(1))
  {
    return Last();
  }
  return std::find_if(m_scenarios.begin(), m_scenarios.end(),
                      [&](const CampaignScenario& s) { return s.scenarioId == scenarioId; });
}
