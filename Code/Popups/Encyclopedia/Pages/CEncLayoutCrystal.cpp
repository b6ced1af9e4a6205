/*
 * Writes a crystal's income and the race of its ground into the dialog. The constructor copies the
 * viewer, installs the erasers and runs the first Fill; later changes of the same object run Fill
 * again. Fill takes the race from the terrain under the crystal, not from an owner, and compares
 * it with the viewer's race to word the second text.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutCrystal.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Popups/Encyclopedia/Pages/EncRaces.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"

CEncLayoutCrystal::CEncLayoutCrystal(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                                     const CKelmoraID& crystal, const CKelmoraID* viewer)
    : IEncLayout(host, rect, &crystal, "DLG_R_C_RES", objectMap)
{
  if (viewer != nullptr)
    m_viewer = *viewer;
  InstallErasers({"TXT_INCOME", "TXT_OWNER"});
  Fill(FindObjectAs<CKelCrystal>(objectMap, &crystal));
}

void CEncLayoutCrystal::OnObjectChanged(IKelScenarioObject* object)
{
  if (IsSubject(object))
    Fill(object);
}

void CEncLayoutCrystal::Fill(IKelScenarioObject* object)
{
  const auto* crystal = dynamic_cast<const CKelCrystal*>(object);
  // Without a position there is no terrain to look up, so both texts stay as they were.
  if (crystal == nullptr || crystal->GetPosition() == nullptr)
    return;
  CCurrency income;
  income.Clear();
  crystal->GetIncome(&income);
  SetText("TXT_INCOME", EncCrystalIncomeText(income).c_str());
  LTerrainCategory terrain;
  const CKelmoraMap* map = GetKelmoraMap(GetObjectMap());
  // The terrain variable is read only if this lookup succeeded; otherwise the race stays null and
  // the owner text is built without a race name.
  const bool known = map != nullptr && map->GetTerrain(&terrain, *crystal->GetPosition(), GetObjectMap());
  const LRaceCategory* race = known ? EncTerrainRace(terrain) : nullptr;
  EncCrystalViewer viewer;
  viewer.given = m_viewer.has_value();
  if (const CKelPlayer* player = FindObjectAs<CKelPlayer>(GetObjectMap(), m_viewer ? &*m_viewer : nullptr))
    viewer.sameRace =
        race != nullptr && player->GetRaceCategory() != nullptr && *player->GetRaceCategory() == *race;
  SetText("TXT_OWNER", EncCrystalOwnerText(race != nullptr ? EncRaceName(*race) : nullptr, viewer).c_str());
}
