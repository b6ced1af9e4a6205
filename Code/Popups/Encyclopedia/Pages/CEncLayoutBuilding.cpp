/*
 * Fills the page of a building type with its texts, its icon and one or two unit faces. The
 * constructor notes the viewer and the two face rectangles, then Fill writes the texts and
 * FillFaces works out the units. The faces depend on the viewer's race, and without a viewer the
 * page is left unfilled. EncCentreFace then places each face within its span, which covers both
 * face places when there is no earlier unit.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutBuilding.h"

#include "Data/Enums/EnumValue.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingType.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Popups/Encyclopedia/Pages/EncFaces.h"
#include "Popups/Encyclopedia/Pages/EncIcons.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"

namespace
{
IUsUnit* EncBuildingUnit(const CKelmoraID* id)
{
  // Accepts null, so a soldier without a previous unit simply yields no unit.
  return id != nullptr ? FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), *id) : nullptr;
}

// The race's soldier of the sideshow branch hired in the building, if any.
IUsUnit* EncSideshowSoldier(const CKelPlayer* player, const CKelmoraID& building)
{
  const TRaceType* race =
      player != nullptr && player->GetRaceId() != nullptr
          ? FindRecord<TRaceType>(LoadedTable(&CGlobalData::GetRaces), *player->GetRaceId())
          : nullptr;
  // An unknown player, one without a race id, or a race without a record all end here as "no
  // sideshow soldier".
  if (race == nullptr)
    return nullptr;
  for (const CKelmoraID& id : race->GetSoldiers())
  {
    IUsUnit* type = EncBuildingUnit(&id);
    const IUsSoldier* soldier = type != nullptr ? CastToSoldier(type) : nullptr;
    const IUsRacialSoldier* racial = type != nullptr ? CastToRacialSoldier(type) : nullptr;
    // The soldier must be of the sideshow branch and name this very building; the first match in
    // the race's list wins.
    if (soldier != nullptr && racial != nullptr &&
        IsEnumValue(soldier->GetBranch(), LUnitBranch::L_SIDESHOW) &&
        racial->GetEnrollBuildingId() != nullptr && *racial->GetEnrollBuildingId() == building)
      return type;
  }
  return nullptr;
}

// Shows the face centred between left and right in the picture, whose
// rectangle becomes that span.
void EncCentreFace(CPictureInterf* picture, int left, int right)
{
  if (picture == nullptr)
    return;
  const RECT r = picture->GetRect();
  picture->SetRect(RECT{left, r.top, right, r.bottom});
  ITransImage* face = picture->GetImage();
  const int width = face != nullptr ? face->GetWidth() : 0;
  // Half of the space left over goes before the face: a span from 100 to 200 with a face 60 wide
  // gives (200 - 100 - 60) / 2 = 20. A missing image counts as width 0.
  picture->SetImageOffset(POINT{(right - left - width) / 2, 0});
}
}

CEncLayoutBuilding::CEncLayoutBuilding(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                                       const CKelmoraID& building, const CKelmoraID* viewer)
    : IEncLayout(host, rect, &building, "DLG_R_C_BUILDING", objectMap)
{
  if (viewer != nullptr)
    m_viewer = *viewer;
  InstallErasers(
      {"TXT_BUILDING_INFO", "TXT_BUILDING_NAME", "IMG_BUILDING", "IMG_FROM", "IMG_TO", "IMG_ARROW"});
  // The rectangles are kept before the first Fill because FillFaces resizes the pictures and may
  // delete IMG_FROM, yet still needs the original places.
  if (CInterface* from = FindControl("IMG_FROM"))
    m_from = from->GetRect();
  if (CInterface* to = FindControl("IMG_TO"))
    m_to = to->GetRect();
  if (const TBuildingType* found =
          FindRecord<TBuildingType>(LoadedTable(&CGlobalData::GetBuildings), building))
    Fill(*found);
}

void CEncLayoutBuilding::OnObjectChanged(IKelScenarioObject* object)
{
  if (const auto* building = dynamic_cast<const TBuildingType*>(static_cast<IKelObject*>(object)))
    Fill(*building);
}

void CEncLayoutBuilding::Fill(const TBuildingType& building)
{
  // FillFaces dereferences m_viewer without a test of its own, so this check has to come first.
  if (!m_viewer)
    return;
  SetText("TXT_BUILDING_NAME", EncBuildingNameText(building.GetName()).c_str());
  SetText("TXT_BUILDING_INFO", building.GetDescription());
  if (building.GetId() != nullptr)
    SetImage("IMG_BUILDING", EncBuildingIcon(*building.GetId()));
  FillFaces(building);
}

void CEncLayoutBuilding::FillFaces(const TBuildingType& building)
{
  IUsUnit* target = building.FindUpgradedUnit();
  const IUsRacialSoldier* racial = target != nullptr ? CastToRacialSoldier(target) : nullptr;
  // The source is the unit that the upgraded one rises from. A building that upgrades no unit
  // leaves it null, so a sideshow soldier found below is then shown alone.
  IUsUnit* source = racial != nullptr ? EncBuildingUnit(racial->GetPrevId()) : nullptr;
  if (building.GetId() != nullptr)
    if (IUsUnit* sideshow =
            EncSideshowSoldier(FindObjectAs<CKelPlayer>(GetObjectMap(), &*m_viewer), *building.GetId()))
      target = sideshow;
  if (target == nullptr || target->GetId() == nullptr)
    return;
  auto* to =
      SetImage("IMG_TO", EncUnitTypeFace(*target->GetId(), m_to.right - m_to.left, m_to.bottom - m_to.top));
  // With nothing to rise from, the arrow and the left picture go, and the remaining face is
  // centred across the whole width from the old left place to the end of the right one.
  if (source == nullptr || source->GetId() == nullptr)
  {
    DeleteControl("IMG_ARROW");
    DeleteControl("IMG_FROM");
    EncCentreFace(to, m_from.left, m_to.right);
    return;
  }
  EncCentreFace(to, m_to.left, m_to.right);
  // SetImage hands back the picture it filled, and EncCentreFace accepts null, so the result needs
  // no check here.
  EncCentreFace(SetImage("IMG_FROM", EncUnitTypeFace(*source->GetId(), m_from.right - m_from.left,
                                                     m_from.bottom - m_from.top)),
                m_from.left, m_from.right);
}
