/*
 * Lets items pass between a stack, shown by a StackSide, and a bag, shown by its own inventory
 * display. Both are drop elements of the base class, which runs the drags; BeginDrag and
 * CancelDrag are overridden only to change the description text around it. Change notices rebuild
 * or refill the part they concern. The back button and Esc both end in CloseBag, which reports the
 * bag as closed to the phase before the screen itself closes.
 */
#include "Popups/Stacks/CPickUpDropInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Items/IItem.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Inventories/CDDBagInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Stacks/StackTexts.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Texts/GameTextIds.h"

#include <string>

namespace
{
constexpr const char* kPickUpDialog = "DLG_PICKUP_DROP";
constexpr int kPickUpStackKind = 1;
}

CPickUpDropInterf::CPickUpDropInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& stackId,
                                     const CKelmoraID& bagId)
    : CKelDragDropInterf(kPickUpDialog, openingTask, phase), m_phase(phase), m_stackId(stackId),
      m_bagId(bagId)
{
  CDialogInterf* dialog = GetDialog();
  SetControlText(dialog, "TXT_TITLE", InterfText(CKelmoraID("X005TA0634")), NewEraser());
  ShowRestingDescription();
  RebuildBag();
  const RECT armour = TakeLayoutRect("IMG_RARMOR");
  const RECT weapon = TakeLayoutRect("IMG_RWEAPON");
  const RECT first = TakeLayoutRect("IMG_R_LEADER");
  auto* items = FindControlAs<CListBoxInterf>(dialog, "MLBOX_RINVENTORY");
  // Must exist before the constructor ends, because OnObjectChanged uses m_side without a null
  // test.
  m_side = std::make_unique<StackSide>(this, openingTask, phase, stackId,
                                       StackSide::Layout{first, kPickUpStackKind, armour, weapon, items});
  SetLeaderText();
  // Enter is tied to the button, while Esc is dealt with in OnKey, since it must also end a
  // running drag.
  BindButton(dialog, "BTN_BACK", kPickUpDialog,
             new CButtonIntHandlerTempl<CPickUpDropInterf>(this, &CPickUpDropInterf::CloseBag), kEnterKey);
  for (const char* name : {"IMG_MANA_GOLD", "IMG_GROUND"})
    SetControlEraser(dialog, name, NewEraser());
  ShowPlayerGold("TXT_GOLD");
  PlayScreenSound("OPENBOOK");
}

// Takes both halves down while the screen they were built with is still whole, the stack's side
// first and then the bag's display.
CPickUpDropInterf::~CPickUpDropInterf()
{
  PlayScreenSound("CLOSBOOK");
  m_side.reset();
  RemoveDropElement(m_bag);
}

void CPickUpDropInterf::RebuildBag()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  // With the bag no longer on the map there is nothing to build a display from, so the present
  // one, if any, stays in place.
  if (map == nullptr || FindObjectAs<CKelBag>(map, &m_bagId) == nullptr)
    return;
  auto* list = FindControlAs<CListBoxInterf>(GetDialog(), "MLBOX_LINVENTORY");
  // m_bag is passed along with the new display so that the old one is replaced in the same call,
  // and GetBag then returns the new one.
  ReplaceDropElement(m_bag, new CDDBagInventoryDisplay(this, list, &m_bagId, map), true);
}

void CPickUpDropInterf::SetLeaderText()
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  ky_string text(InterfText(CKelmoraID(TextId::kLeaderName)));
  // The name goes into the middle of a translated text: "Leader: %NAME%" with the name Osric would
  // become "Leader: Osric".
  ReplacePlaceholder(text, "%NAME%", StackLeaderName(stack, map).c_str());
  SetControlText(GetDialog(), "TXT_LEADER", text.c_str(), NewEraser());
}

void CPickUpDropInterf::ShowRestingDescription()
{
  SetControlText(GetDialog(), "TXT_DESCRIPTION", InterfText(CKelmoraID("X005TA0635")), NewEraser());
}

void CPickUpDropInterf::CloseBag()
{
  // The phase is told first, while m_bagId and the screen are certainly still there; Close comes
  // last and nothing is touched after it.
  if (m_phase)
    m_phase->CloseBag(m_bagId);
  Close();
}

// Esc ends a running drag and leaves the screen in the same press.
int CPickUpDropInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // The base class goes first so that it can end the drag before the screen closes. Its result
  // counts for other keys only; Esc is always reported as handled.
  const int handled = CKelDragDropInterf::OnKey(key, keyData);
  if (key != kEscapeKey)
    return handled;
  CloseBag();
  return 1;
}

// The description is looked up before the drag starts. A source without the item extension, or an
// item whose type is not found, leaves the text as it is, and the drag begins all the same.
void CPickUpDropInterf::BeginDrag(IKelDropSource* source, std::uint8_t mode)
{
  IKelItemExt* item = QueryDropExtension<IKelItemExt>(source);
  IItem* type = item && item->GetItem() && m_phase ? FindItemTypeOf(*item->GetItem(), m_phase->GetObjectMap())
                                                   : nullptr;
  if (type)
  {
    // Builds two lines, each a label, a space and a value: the item's name, then its description.
    std::string text = InterfText(CKelmoraID("X005TA0347"));
    text += std::string(" ") + type->GetName() + "\n";
    text += InterfText(CKelmoraID("X005TA0348"));
    text += std::string(" ") + type->GetDescription() + "\n";
    SetControlText(GetDialog(), "TXT_DESCRIPTION", text.c_str(), NewEraser());
  }
  CKelDragDropInterf::BeginDrag(source, mode);
}

void CPickUpDropInterf::CancelDrag()
{
  // Undoes the text set by BeginDrag, so the description of an item no longer being dragged does
  // not linger.
  ShowRestingDescription();
  CKelDragDropInterf::CancelDrag();
}

void CPickUpDropInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object ? object->GetId() : nullptr;
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  if (id == nullptr || map == nullptr)
    return;
  bool handled = false;
  if (id->GetType() == CKelStack::kIdType && *id == m_stackId)
  {
    m_side->Rebuild();
    SetLeaderText();
    handled = true;
  }
  else if (id->GetType() == CKelBag::kIdType && *id == m_bagId)
  {
    RebuildBag();
    handled = true;
  }
  else if (id->GetType() == CKelItem::kIdType)
  {
    // The notice does not say here where the item lies, so both halves are refilled, the bag's
    // only while its display and the bag itself exist.
    m_side->RefillItems();
    if (m_bag && FindObjectAs<CKelBag>(map, &m_bagId))
      m_bag->Refill(nullptr);
    handled = true;
  }
  else if (id->GetType() == CKelPlayer::kIdType)
  {
    ShowPlayerGold("TXT_GOLD");
    handled = true;
  }
  // An inactive screen has its contents brought up to date too, but keeps its selection handling
  // and repaint for when it is active.
  if (handled && IsActive())
  {
    m_side->KeepSelection();
    Invalidate();
  }
}
