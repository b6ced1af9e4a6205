#include "Content/Check/MapVariety.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Map/CKelmoraMap.h"

namespace
{
// The campaign of the scenarios played on their own: its maps are the
// tests' and the pictures' fixed ground, and keep theirs.
const char* const kMapVarietySkirmish = "C000CC0001";

std::string VarietyIdText(const CKelmoraID* id)
{
  char text[16];
  return id != nullptr ? id->ToString(text) : "";
}

void FindPlainMaps(const CKelmoraScenarioMap& map, std::vector<std::string>& findings)
{
  const CScenarioInfo* info = GetScenarioInfo(&map);
  const CKelmoraMap* terrain = GetKelmoraMap(&map);
  if (info == nullptr || terrain == nullptr || info->GetCampaignId() == CKelmoraID(kMapVarietySkirmish))
  {
    return;
  }
  int plain = 0;
  int cells = 0;
  for (int y = 0; y < terrain->GetSide(); ++y)
  {
    for (int x = 0; x < terrain->GetSide(); ++x)
    {
      LGroundCategory ground;
      if (terrain->GetGround(&ground, {x, y}, &map))
      {
        ++cells;
        plain += ground == LGroundCategory::L_PLAIN ? 1 : 0;
      }
    }
  }
  if (cells > 0 && plain * 100 > cells * kMapVarietyPlainPercent)
  {
    findings.push_back(std::to_string(plain * 100 / cells) + " % of the cells are plain (at most " +
                       std::to_string(kMapVarietyPlainPercent) + " %)");
  }
}

void FindEnglishOnlyVillages(const CKelmoraScenarioMap& map, std::vector<std::string>& findings)
{
  const CFortificationList* cities = GetFortificationList(&map);
  if (cities == nullptr)
  {
    return;
  }
  for (auto it = cities->Begin(); it != cities->End(); ++it)
  {
    const CKelmoraID& id = *it;
    const CKelVillage* village = FindObjectAs<CKelVillage>(&map, &id);
    const CScenarioText* name = village != nullptr ? village->GetNameText() : nullptr;
    if (name != nullptr && (name->German() == name->English() || name->French() == name->English()))
    {
      findings.push_back("the village " + VarietyIdText(&id) + " is named \"" + name->English().c_str() +
                         "\" in English only");
    }
  }
}
}

std::vector<std::string> FindMapVarietyFaults(const CKelmoraScenarioMap& map)
{
  std::vector<std::string> findings;
  FindPlainMaps(map, findings);
  FindEnglishOnlyVillages(map, findings);
  return findings;
}
