/*
 * Shows two stacks next to each other as two StackSide objects and keeps both in step with the
 * scenario. The constructor builds the sides from rectangles taken out of the dialog; the name and
 * statistics texts follow, because they read the stack ids back from the sides. Later change
 * notices refill the sides and then repaint the screen. A stack is looked up in the object map by
 * its id each time it is needed, so no stack pointer is kept between calls.
 */
#include "Popups/Stacks/CExchangeInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/ky_string.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Stacks/StackTexts.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Sound/KelSound.h"
#include "Strategic/Texts/UnitTexts.h"

#include <string>

namespace
{
constexpr const char* kExchangeDialog = "DLG_EXCHANGE";
}

CExchangeInterf::CExchangeInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& leftStack,
                                 const CKelmoraID& rightStack)
    : CKelDragDropInterf(kExchangeDialog, openingTask, phase), m_phase(phase)
{
  CDialogInterf* dialog = GetDialog();
  const RECT leftArmour = TakeLayoutRect("IMG_LARMOR");
  const RECT leftWeapon = TakeLayoutRect("IMG_LWEAPON");
  const RECT rightArmour = TakeLayoutRect("IMG_RARMOR");
  const RECT rightWeapon = TakeLayoutRect("IMG_RWEAPON");
  const RECT leftFirst = TakeLayoutRect("IMG_LSLOT1");
  m_left = std::make_unique<StackSide>(
      this, openingTask, phase, leftStack,
      StackSide::Layout{leftFirst, 2, leftArmour, leftWeapon,
                        FindControlAs<CListBoxInterf>(dialog, "MLBOX_LINVENTORY"), false});
  const RECT rightFirst = TakeLayoutRect("IMG_RSLOT1");
  m_right = std::make_unique<StackSide>(
      this, openingTask, phase, rightStack,
      StackSide::Layout{rightFirst, 1, rightArmour, rightWeapon,
                        FindControlAs<CListBoxInterf>(dialog, "MLBOX_RINVENTORY"), false});
  BindButton(dialog, "BTN_CLOSE", kExchangeDialog, NewCloseHandler(), kEscapeKey);
  SetEscapeCloses(true);
  DropLayoutControl("LBOX_L_ITEM_ICON");
  DropLayoutControl("LBOX_R_ITEM_ICON");
  PlayScreenSound("OPENBOOK");
  // Both calls must wait until m_left and m_right exist, since SetSideTexts uses the side without
  // a null test.
  SetSideTexts(true);
  SetSideTexts(false);
}

// The sides hold on to a screen that is still whole while they go: they are destroyed here, left
// before right, whereas plain member destruction would take the right one first.
CExchangeInterf::~CExchangeInterf()
{
  PlayScreenSound("CLOSBOOK");
  m_left.reset();
  m_right.reset();
}

void CExchangeInterf::SetSideTexts(bool left)
{
  StackSide* side = GetSide(left);
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &side->GetStackId()) : nullptr;
  // If the stack is not in the map or does not count as created, the side keeps the texts it had
  // before.
  if (stack == nullptr || !stack->IsCreated())
    return;
  SetControlText(GetDialog(), left ? "TXT_LEFT_NAME" : "TXT_RIGHT_NAME", StackLeaderName(stack, map).c_str(),
                 NewEraser());
  SetControlText(GetDialog(), left ? "TXT_LSTACK_STATS" : "TXT_RSTACK_STATS",
                 MoveAndLeadershipText(*stack, map).c_str(), NewEraser());
}

void CExchangeInterf::OnActivate(bool active, bool byApplication)
{
  if (!active || byApplication)
    return;
  CKelDragDropInterf::OnActivate(active, byApplication);
  if (m_leadersTested)
    return;
  // Set before the test, so that the leaders are tested on the first accepted activation only,
  // even if closing the message activates the screen again.
  m_leadersTested = true;
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  for (StackSide* side : {m_left.get(), m_right.get()})
  {
    const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &side->GetStackId()) : nullptr;
    if (stack && stack->IsCreated() && !stack->IsLeaderAlive(map))
    {
      ShowMessage(InterfText(CKelmoraID("X005TA0212")));
      // One message is enough: with both leaders dead the left one raises it and the right one is
      // not looked at.
      return;
    }
  }
}

void CExchangeInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  bool handled = false;
  for (bool left : {true, false})
  {
    StackSide* side = GetSide(left);
    if (id->GetType() == CKelStack::kIdType && *id == side->GetStackId())
    {
      side->RebuildGroup();
      side->RefillItems();
      SetSideTexts(left);
      handled = true;
    }
    else if (id->GetType() == CKelItem::kIdType)
    {
      // The owner of the item is not checked, so an item notice refills both sides, one in each
      // pass of the loop.
      side->RefillItems();
      handled = true;
    }
  }
  if (!handled)
    return;
  m_left->KeepSelection();
  m_right->KeepSelection();
  Invalidate();
}
