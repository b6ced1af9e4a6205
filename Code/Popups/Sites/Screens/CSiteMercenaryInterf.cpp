#include "Popups/Sites/Screens/CSiteMercenaryInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Actions/CDismissUnit.h"
#include "Popups/DragDrop/Equipment/CDDEquipment.h"
#include "Popups/DragDrop/Extensions/IKelGlobalUnitExt.h"
#include "Popups/DragDrop/Inventories/CDDMercenaryInvDisplay.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Sites/Rules/CampFirstVisit.h"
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
#include "Strategic/Texts/UnitTexts.h"

#include <string>
#include <type_traits>

namespace
{
constexpr const char* kMercenaryDialog = "DLG_MERCENARIES";
constexpr std::int32_t kMercenaryOneButton = 0;
}

CSiteMercenaryInterf::CSiteMercenaryInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& siteId,
                                           const CKelmoraID& stackId)
    : CKelDragDropInterf(kMercenaryDialog, openingTask, phase), m_phase(phase), m_task(openingTask),
      m_siteId(siteId), m_stackId(stackId)
{
  CDialogInterf* dialog = GetDialog();
  RebuildUnits();
  auto* toggle = dialog ? dynamic_cast<CToggleButton*>(dialog->FindControl("TOG_DISMISS")) : nullptr;
  m_dismiss = std::make_unique<CDismissUnit>(this, toggle);
  AddDropSource(m_dismiss.get());
  m_armour = TakeLayoutRect("IMG_ARMOR");
  m_weapon = TakeLayoutRect("IMG_WEAPON");
  m_firstPosition = TakeLayoutRect("IMG_RSLOT01");
  RebuildStackSide();
  BindButton(dialog, "BTN_BACK", kMercenaryDialog,
             new CButtonIntHandlerTempl<CSiteMercenaryInterf>(this, &CSiteMercenaryInterf::OnClose),
             kEscapeKey);
  SetGoldText();
  for (const char* name : {"IMG_TRAINING", "IMG_MANA_GOLD"})
    SetControlEraser(dialog, name, NewEraser());
  const CKelSiteMercs* camp = FindObjectAs<CKelSiteMercs>(phase->GetObjectMap(), &m_siteId);
  SetControlText(dialog, "TXT_LABEL1", camp ? camp->GetTitle() : "", NewEraser());
  SetRestTexts();
  if (SmartPtr<KelSound> sound = KelSound::Get())
    sound->PlayByName("ENTRSITE", nullptr);
}

template <class Element> void CSiteMercenaryInterf::Unregister(std::unique_ptr<Element>& element)
{
  if (!element)
    return;
  if (GetDragSource() == element.get())
    CKelDragDropInterf::CancelDrag();
  RemoveDropSource(element.get());
  if constexpr (std::is_base_of_v<IKelDropTarget, Element>)
    RemoveDropTarget(element.get());
  element.reset();
}

CSiteMercenaryInterf::~CSiteMercenaryInterf()
{
  Unregister(m_units);
  Unregister(m_dismiss);
  Unregister(m_group);
  for (auto& slot : m_slots)
    Unregister(slot);
}

CEraseBgHandler* CSiteMercenaryInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelDragDropInterf>(this, &CKelDragDropInterf::EraseBackground);
}

RECT CSiteMercenaryInterf::TakeLayoutRect(const char* name)
{
  CDialogInterf* dialog = GetDialog();
  CInterface* control = dialog ? dialog->FindControl(name) : nullptr;
  if (control == nullptr)
    return RECT{0, 0, 0, 0};
  const RECT rect = control->GetRect();
  dialog->DeleteControl(name);
  return rect;
}

// The camp's units are shown only while the site is a camp.
void CSiteMercenaryInterf::RebuildUnits()
{
  Unregister(m_units);
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  if (map == nullptr || FindObjectAs<CKelSiteMercs>(map, &m_siteId) == nullptr)
    return;
  auto* list =
      GetDialog() ? dynamic_cast<CListBoxInterf*>(GetDialog()->FindControl("LBOX_UNIT_LIST")) : nullptr;
  m_units = std::make_unique<CDDMercenaryInvDisplay>(this, this, list, &m_siteId, map);
  AddDropSource(m_units.get());
  AddDropTarget(m_units.get());
}

void CSiteMercenaryInterf::SetStackInfo()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  const bool exists = stack && stack->IsCreated();
  ky_string leadership;
  if (exists && stack->GetGroup())
    LeadershipText(map, *stack->GetGroup(), leadership);
  ky_string text(InterfText(CKelmoraID("X005TA0127")));
  ReplacePlaceholder(text, "%NAME%", exists ? StackLeaderName(stack, map).c_str() : "");
  ReplacePlaceholder(text, "%LEADERSHIP%", leadership.c_str());
  SetControlText(GetDialog(), "TXT_STACK_INFO", text.c_str(), NewEraser());
}

void CSiteMercenaryInterf::RebuildStackSide()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  SetStackInfo();
  Unregister(m_group);
  m_group = std::make_unique<CDDStackGroup>(m_stackId, map, this, m_firstPosition, 1, m_task, m_phase, this);
  AddDropSource(m_group.get());
  AddDropTarget(m_group.get());
  const RECT rects[2] = {m_armour, m_weapon};
  for (int slot = 0; slot < 2; ++slot)
  {
    Unregister(m_slots[slot]);
    m_slots[slot] =
        std::make_unique<CDDEquipment>(this, m_stackId, rects[slot], map, static_cast<std::uint8_t>(slot));
    AddDropSource(m_slots[slot].get());
    AddDropTarget(m_slots[slot].get());
  }
}

void CSiteMercenaryInterf::SetGoldText()
{
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  const CKelPlayer* player = playerId ? FindPlayer(m_phase->GetObjectMap(), *playerId) : nullptr;
  if (player == nullptr)
    return;
  const int gold = static_cast<std::int16_t>(player->GetBank().Get(0));
  SetControlText(GetDialog(), "TXT_GOLD", std::to_string(gold).c_str(), NewEraser());
}

void CSiteMercenaryInterf::SetRestTexts()
{
  SetControlText(GetDialog(), "TXT_DISPLAY1", InterfText(CKelmoraID("X005TA0492")), NewEraser());
  SetControlText(GetDialog(), "TXT_PRICE", "", NewEraser());
}

void CSiteMercenaryInterf::BeginDrag(IKelDropSource* source, std::uint8_t mode)
{
  IKelGlobalUnitExt* hire = QueryDropExtension<IKelGlobalUnitExt>(source);
  IUsSoldier* soldier =
      hire && hire->GetUnitTypeId() ? CastToSoldier(FindGameUnitType(*hire->GetUnitTypeId())) : nullptr;
  if (soldier)
  {
    ky_string text(InterfText(CKelmoraID("X005TA0489")));
    ReplacePlaceholder(text, "%NAME%", soldier->GetName());
    ReplacePlaceholder(text, "%DESC%", soldier->GetDescription());
    SetControlText(GetDialog(), "TXT_DISPLAY1", text.c_str(), NewEraser());
    ky_string price(InterfText(CKelmoraID("X005TA0490")));
    ReplacePlaceholderInt(
        price, "%PRICE%",
        soldier->GetEnrollCost() ? static_cast<std::int16_t>(soldier->GetEnrollCost()->Get(0)) : 0);
    SetControlText(GetDialog(), "TXT_PRICE", price.c_str(), NewEraser());
  }
  CKelDragDropInterf::BeginDrag(source, mode);
}

void CSiteMercenaryInterf::CancelDrag()
{
  SetRestTexts();
  CKelDragDropInterf::CancelDrag();
}

void CSiteMercenaryInterf::OnActivate(bool active, bool byApplication)
{
  CKelDragDropInterf::OnActivate(active, byApplication);
  if (m_activated)
    return;
  m_activated = true;
  ShowFirstVisit();
}

// The camp's offer and the stack's room decide what the player is told.
void CSiteMercenaryInterf::ShowFirstVisit()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  const int free = stack && stack->GetGroup() ? stack->GetGroup()->GetFreeCapacity(map) : 0;
  bool big = false;
  bool small = false;
  if (m_units)
    for (const CKelmoraID& unitType : m_units->GetIds())
      if (IUsSoldier* soldier = CastToSoldier(FindGameUnitType(unitType)))
        (soldier->IsSizeSmall() ? small : big) = true;
  const SCampFirstVisit visit =
      CampFirstVisit(free, big, small, m_units == nullptr || m_units->GetLineCount() == 0);
  if (visit.textId == nullptr)
    return;
  if (visit.closes)
    AskQuestion(InterfText(CKelmoraID(visit.textId)), kMercenaryOneButton,
                new CKelMsgBoxButtonHandlerTempl<CSiteMercenaryInterf>(
                    this, &CSiteMercenaryInterf::CloseAfterMessage));
  else
    ShowMessage(InterfText(CKelmoraID(visit.textId)));
}

void CSiteMercenaryInterf::CloseAfterMessage(CKelmoraMsgBox*, bool)
{
  Close();
}

void CSiteMercenaryInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  bool handled = false;
  if (id->GetType() == CKelStack::kIdType && *id == m_stackId)
  {
    if (m_group)
      m_group->Clear();
    SetStackInfo();
    handled = true;
  }
  else if (*id == m_siteId)
  {
    RebuildUnits();
    handled = true;
  }
  else if (id->GetType() == CKelPlayer::kIdType)
  {
    const CKelmoraID* local = m_phase ? m_phase->GetPlayerId() : nullptr;
    if (local && *local == *id)
    {
      SetGoldText();
      handled = true;
    }
  }
  if (handled && IsActive())
    Invalidate();
}

int CSiteMercenaryInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (key == kEscapeKey && GetDragSource() == nullptr)
  {
    OnClose();
    return 1;
  }
  return CKelDragDropInterf::OnKey(key, keyData);
}

void CSiteMercenaryInterf::OnClose()
{
  Close();
}
