/*
 * Runs the screen on which a visiting stack hires units from a mercenary camp and dismisses its
 * own. The camp's list and the dismiss element are both registered as drag sources, and the list
 * is also a drop target. The description and price controls have two states: SetRestTexts writes
 * the resting one, and BeginDrag replaces it until CancelDrag puts it back. The first activation
 * settles whether the screen closes at once or a note on the stack's room joins the resting text,
 * so m_roomNote stays null until then.
 */
#include "Popups/Sites/Screens/CSiteMercenaryInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Actions/CDismissUnit.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Extensions/IKelGlobalUnitExt.h"
#include "Popups/DragDrop/Inventories/CDDMercenaryInvDisplay.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Sites/Rules/CampFirstVisit.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Stacks/StackTexts.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"
#include "Sound/KelSound.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/UnitTexts.h"

#include <string>
#include <type_traits>

namespace
{
constexpr const char* kMercenaryDialog = "DLG_MERCENARIES";
}

CSiteMercenaryInterf::CSiteMercenaryInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                                           const CKelmoraID& stackId)
    : CSiteStackInterf(kMercenaryDialog, openingTask, phase, siteId, stackId)
{
  CDialogInterf* dialog = GetDialog();
  // m_units stays null when the site is no camp, which OnFirstActivation later treats as an empty
  // camp.
  RebuildUnits();
  auto* toggle = FindControlAs<CToggleButton>(dialog, "TOG_DISMISS");
  m_dismiss = std::make_unique<CDismissUnit>(this, toggle);
  AddDropSource(m_dismiss.get());
  BuildStackSide(kMercenaryDialog, "BTN_BACK");
  SetStackInfo();
  for (const char* name : {"IMG_TRAINING", "IMG_MANA_GOLD"})
    SetControlEraser(dialog, name, NewEraser());
  const CKelSiteMercs* camp = FindObjectAs<CKelSiteMercs>(phase->GetObjectMap(), &m_siteId);
  SetControlText(dialog, "TXT_LABEL1", camp ? camp->GetTitle() : "", NewEraser());
  // No room note exists yet, so this shows the plain offer; OnFirstActivation calls it again once
  // there is a note.
  SetRestTexts();
  SetControlText(dialog, "TXT_DISMISS", InterfText(CKelmoraID("X005TA0762")), NewEraser());
  PlayScreenSound("ENTRSITE");
}

CSiteMercenaryInterf::~CSiteMercenaryInterf()
{
  // Both elements were registered by raw pointer, so they are taken off the screen before the
  // members are destroyed.
  RemoveDropElement(m_units);
  RemoveDropElement(m_dismiss);
}

// The camp's units are shown only while the site is a camp.
void CSiteMercenaryInterf::RebuildUnits()
{
  // Taking the old list off first keeps two lists from sharing the one list box, and leaves none
  // when the site is no longer a camp.
  RemoveDropElement(m_units);
  IKelmoraObjectMap* map = GetMap();
  if (map == nullptr || FindObjectAs<CKelSiteMercs>(map, &m_siteId) == nullptr)
    return;
  auto* list = FindControlAs<CListBoxInterf>(GetDialog(), "LBOX_UNIT_LIST");
  m_units = std::make_unique<CDDMercenaryInvDisplay>(this, list, &m_siteId, map);
  AddDropSource(m_units.get());
  AddDropTarget(m_units.get());
}

void CSiteMercenaryInterf::SetStackInfo()
{
  IKelmoraObjectMap* map = GetMap();
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  const bool exists = stack && stack->IsCreated();
  // Stays empty for a stack without a group, so the placeholder is still replaced and does not
  // show as raw text.
  ky_string leadership;
  if (exists && stack->GetGroup())
    LeadershipText(map, *stack->GetGroup(), leadership);
  ky_string text(InterfText(CKelmoraID("X005TA0127")));
  ReplacePlaceholder(text, "%NAME%", exists ? StackLeaderName(stack, map).c_str() : "");
  ReplacePlaceholder(text, "%LEADERSHIP%", leadership.c_str());
  SetControlText(GetDialog(), "TXT_STACK_INFO", text.c_str(), NewEraser());
}

void CSiteMercenaryInterf::SetRestTexts()
{
  ky_string text(InterfText(CKelmoraID("X005TA0492")));
  if (m_roomNote != nullptr)
  {
    text += EndLine();
    text += EndLine();
    text += InterfText(CKelmoraID(m_roomNote));
  }
  SetControlText(GetDialog(), "TXT_DISPLAY1", text.c_str(), NewEraser());
  // The price belongs to a dragged unit, so at rest it is blank.
  SetControlText(GetDialog(), "TXT_PRICE", "", NewEraser());
}

void CSiteMercenaryInterf::BeginDrag(IKelDropSource* source, std::uint8_t mode)
{
  IKelGlobalUnitExt* hire = QueryDropExtension<IKelGlobalUnitExt>(source);
  // Only a source with a unit type for hire can give a soldier; dragging anything else leaves the
  // texts as they are.
  IUsSoldier* soldier =
      hire && hire->GetUnitTypeId() ? CastToSoldier(FindGameUnitType(*hire->GetUnitTypeId())) : nullptr;
  if (soldier)
  {
    ky_string text(InterfText(CKelmoraID("X005TA0489")));
    ReplacePlaceholder(text, "%NAME%", soldier->GetName());
    ReplacePlaceholder(text, "%DESC%", soldier->GetDescription());
    SetControlText(GetDialog(), "TXT_DISPLAY1", text.c_str(), NewEraser());
    // The cost is read as a signed 16-bit amount, and a soldier without a cost shows 0.
    ky_string price(InterfText(CKelmoraID(TextId::kPrice)));
    ReplacePlaceholderInt(
        price, "%PRICE%",
        soldier->GetEnrollCost() ? static_cast<std::int16_t>(soldier->GetEnrollCost()->Get(0)) : 0);
    SetControlText(GetDialog(), "TXT_PRICE", price.c_str(), NewEraser());
  }
  CKelDragDropInterf::BeginDrag(source, mode);
}

void CSiteMercenaryInterf::CancelDrag()
{
  // The resting texts include the room note, which m_roomNote keeps from one drag to the next.
  SetRestTexts();
  CKelDragDropInterf::CancelDrag();
}

// The camp's offer and the stack's room decide what the player is told: an
// empty camp closes after its box; the stack's room is told under the
// offer, and a hire it does not allow is refused when it is tried.
void CSiteMercenaryInterf::OnFirstActivation()
{
  IKelmoraObjectMap* map = GetMap();
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  // A missing stack or group counts as no free place.
  const int free = stack && stack->GetGroup() ? stack->GetGroup()->GetFreeCapacity(map) : 0;
  bool big = false;
  bool small = false;
  // One big unit sets big and one small unit sets small, so a mixed offer sets both; a type that
  // is no soldier counts for neither.
  if (m_units)
    for (const CKelmoraID& unitType : m_units->GetIds())
      if (IUsSoldier* soldier = CastToSoldier(FindGameUnitType(unitType)))
        (soldier->IsSizeSmall() ? small : big) = true;
  const SCampFirstVisit visit =
      CampFirstVisit(free, big, small, m_units == nullptr || m_units->GetLineCount() == 0);
  if (visit.textId == nullptr)
    return;
  if (visit.closes)
  {
    SayAndClose(visit.textId);
    return;
  }
  // Only the pointer is kept, so the text id must stay valid as long as the screen.
  m_roomNote = visit.textId;
  SetRestTexts();
}

void CSiteMercenaryInterf::OnStackChanged()
{
  // This class writes the leader and leadership line, so it has to refresh it beside the base's
  // own update.
  CSiteStackInterf::OnStackChanged();
  SetStackInfo();
}

void CSiteMercenaryInterf::OnSiteChanged()
{
  RebuildUnits();
}
