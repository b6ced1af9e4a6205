/*
 * Supplies the unit-specific parts of the shared site dialog. The global list holds soldier types
 * picked by race button, less those the camp already has, so its content depends on the camp as
 * well as on the button. It must therefore be rebuilt after each change: Add does so itself, and
 * deletion relies on the base class, which asks RefillsAfterDelete.
 */
#include "Terramaker/Dialogs/Sites/CMercInterf.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Visitors/Sites/CVisitorMercDelUnit.h"
#include "Strategic/Drawing/UnitDrawing.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"
#include "Terramaker/Visitors/Sites/CVisitorMercAddUnit.h"

#include <algorithm>
#include <strings.h>

namespace terramaker
{
namespace
{
constexpr int kMercTextLeft = 118;

const CKelSiteMercs* CampOf(const CSiteOfferInterf& dialog)
{
  return dynamic_cast<const CKelSiteMercs*>(dialog.FindSite());
}

// Buttons 0 to 3 stand for human, dwarf, heretic and undead, in the order of the array. Any other
// button takes only types with neither a race category nor a race id.
bool MercOfRaceButton(const CKelmoraID& type, int button)
{
  const LRaceCategory* race = SoldierRaceCategory(type);
  const LRaceCategory* wanted[] = {&LRaceCategory::L_HUMAN, &LRaceCategory::L_DWARF,
                                   &LRaceCategory::L_HERETIC, &LRaceCategory::L_UNDEAD};
  // Must come before the array is indexed, since it also keeps out-of-range buttons away from it.
  if (button < 0 || button > 3)
    return race == nullptr && SoldierRaceId(type) == nullptr;
  return race != nullptr && *race == *wanted[button];
}

void MercDrawType(IDisplay* display, const CKelmoraID& type, bool selected)
{
  DrawUnitTypeFace(type, display);
  const IUsSoldier* soldier = FindSoldierType(type);
  DrawSlotText(display, kMercTextLeft, soldier && soldier->GetName() ? soldier->GetName() : "");
  // The frame is drawn last, over the face and the name.
  if (selected)
    DrawRowFrame(display);
}
}

CMercInterf::CMercInterf(IDialogHost* host, const CKelmoraID& siteId)
    : CSiteOfferInterf("DLG_MERC", host, siteId, 2, "LBOX_CHOICE", "LBOX_GLOBAL", "RAD_RACE")
{
}

int CMercInterf::ChoiceCount() const
{
  const CKelSiteMercs* camp = CampOf(*this);
  return camp ? static_cast<int>(camp->GetUnits().size()) : 0;
}

std::vector<CKelmoraID> CMercInterf::ListGlobal(int button) const
{
  const CKelSiteMercs* camp = CampOf(*this);
  // Without a camp nothing is held back, and the race alone decides.
  std::vector<CKelmoraID> types = ListEnrollTypes(
      EnrollKind::Soldiers, [camp, button](const CKelmoraID& type)
      { return MercOfRaceButton(type, button) && !(camp && camp->FindUnit(type) != camp->End()); });
  std::stable_sort(
      types.begin(), types.end(),
      [](const CKelmoraID& a, const CKelmoraID& b)
      {
        const IUsSoldier* first = FindSoldierType(a);
        const IUsSoldier* second = FindSoldierType(b);
        const int order = strcasecmp(first ? first->GetName() : "", second ? second->GetName() : "");
        // Types whose names differ only in case are ordered by level, lowest first: "Archer" of
        // level 1 stands before "archer" of level 2. A type that is not found counts as level 0.
        return order != 0 ? order < 0 : (first ? first->GetLevel() : 0) < (second ? second->GetLevel() : 0);
      });
  return types;
}

int CMercInterf::Add(const CKelmoraID& entry)
{
  if (!ApplyMercAddUnit(GetSiteId(), entry, false, GetObjectMap(), 1))
    return -2;
  // Takes the new type out of the global list. This replaces m_global, so entry must not refer to
  // an element of it.
  ShowGroup(SelectedGroup());
  const CKelSiteMercs* camp = CampOf(*this);
  // The type's position in the camp is its row in the choice list: a unit found third gives row 2,
  // which the base class then selects.
  return camp ? static_cast<int>(camp->FindUnit(entry) - camp->Begin()) : -1;
}

CKelmoraID CMercInterf::ChoiceEntry(int row) const
{
  const CKelSiteMercs* camp = CampOf(*this);
  // Rows outside the camp's units give a default id, so a right click there opens no page.
  return camp && row >= 0 && row < static_cast<int>(camp->GetUnits().size())
             ? camp->GetUnits()[static_cast<std::size_t>(row)].unit
             : CKelmoraID();
}

void CMercInterf::Delete(int row)
{
  const CKelSiteMercs* camp = CampOf(*this);
  // The visitor is given the unit type of the row, not the row number.
  if (camp && row < static_cast<int>(camp->GetUnits().size()))
    ApplyMercDelUnit(GetSiteId(), camp->GetUnits()[static_cast<std::size_t>(row)].unit, GetObjectMap(), 1);
}

void CMercInterf::DrawChoice(IDisplay* display, int row, bool selected)
{
  const CKelSiteMercs* camp = CampOf(*this);
  if (camp && row < static_cast<int>(camp->GetUnits().size()))
    MercDrawType(display, camp->GetUnits()[static_cast<std::size_t>(row)].unit, selected);
}

void CMercInterf::DrawGlobal(IDisplay* display, const CKelmoraID& entry, bool selected)
{
  MercDrawType(display, entry, selected);
}
}
