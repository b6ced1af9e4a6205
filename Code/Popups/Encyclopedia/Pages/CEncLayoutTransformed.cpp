/*
 * Counts the map's cells by terrain and writes the race's number and the total as one text, afresh
 * on each fill.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutTransformed.h"

#include "Popups/Encyclopedia/Pages/EncRaces.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"

// The base gets no subject, so IsSubject would be false for every object; OnObjectChanged
// therefore recounts without asking it.
CEncLayoutTransformed::CEncLayoutTransformed(const IKelmoraObjectMap* objectMap, CInterface* host,
                                             const RECT& rect, const LRaceCategory& race)
    : IEncLayout(host, rect, nullptr, "DLG_R_C_TRANSFORM", objectMap), m_race(race)
{
  InstallErasers({"TXT_INFO"});
  Fill();
}

void CEncLayoutTransformed::OnObjectChanged(IKelScenarioObject* /*object*/)
{
  Fill();
}

void CEncLayoutTransformed::Fill()
{
  const CKelmoraMap* map = GetKelmoraMap(GetObjectMap());
  TerrainCounts counts;
  int total = 0;
  if (map == nullptr || !map->CountTerrainCells(&counts, &total, GetObjectMap()))
    return;
  // A terrain missing from the counts is shown as 0 cells of the total.
  const auto found = counts.find(RaceToTerrain(m_race));
  SetText("TXT_INFO",
          EncRaceShareText(EncRaceName(m_race), found != counts.end() ? found->second : 0, total).c_str());
}
