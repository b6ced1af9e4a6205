/*
 * Presents one stack for management and refreshes the view from the object map whenever a notice
 * concerns it. The StackSide shows units, equipment and inventory, while SetTexts and
 * RebuildAbilities fill the rest of the dialog; all of them start from m_stackId and look the
 * stack up anew. Ability rows are prepared in advance as two lists, texts and icons, which the
 * list box's draw handler later reads by row number. The dismiss action is owned here but also
 * registered with the base class, so it has to be deregistered before it is destroyed.
 */
#include "Popups/Stacks/CManageStkInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Actions/CDismissUnit.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Stacks/LeaderIcons.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Stacks/StackTexts.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Sound/KelSound.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"

#include <string>

namespace
{
constexpr const char* kManageStkDialog = "DLG_MANAGE_STACK";
// Where the ability text starts in a row. The icon is drawn from 0, so one wider than 44 would run
// into the text.
constexpr int kManageStkAbilityTextLeft = 44;

}

CManageStkInterf::CManageStkInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& stackId)
    : CKelDragDropInterf(kManageStkDialog, openingTask, phase), m_stackId(stackId), m_phase(phase)
{
  CDialogInterf* dialog = GetDialog();
  if (CListBoxInterf* abilities = FindControlAs<CListBoxInterf>(dialog, "LBOX_ITEM_ICON"))
    abilities->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CManageStkInterf>(this, &CManageStkInterf::DrawAbilityRow));
  BindButton(dialog, "BTN_CLOSE", kManageStkDialog, NewCloseHandler(), kEscapeKey);
  if (auto* face = FindControlAs<CPictureInterf>(dialog, "IMG_LEADER_FACE"))
    face->SetRClickHandler(
        new CPictureRClickHandlerTempl<CManageStkInterf>(this, &CManageStkInterf::OnLeaderRightClick),
        "IMG_LEADER_FACE");
  SetEscapeCloses(true);
  PlayScreenSound("OPENBOOK");
  const RECT armour = TakeLayoutRect("IMG_ARMOR");
  const RECT weapon = TakeLayoutRect("IMG_WEAPON");
  m_dismiss = std::make_unique<CDismissUnit>(this, FindControlAs<CToggleButton>(dialog, "TOG_DISMISS"));
  // The base class gets a raw pointer while m_dismiss keeps the ownership, hence the matching
  // RemoveDropSource in the destructor.
  AddDropSource(m_dismiss.get());
  const RECT first = TakeLayoutRect("IMG_SLOT1");
  for (const char* unused : {"IMG_LSLOT1", "IMG_RSLOT1", "IMG_RSLOT01", "IMG_LEADER", "IMG_R_LEADER"})
    DropLayoutControl(unused);
  const StackSide::Layout layout{
      first, 2, armour, weapon, FindControlAs<CListBoxInterf>(dialog, "MLBOX_INVENTORY"), false};
  // OnObjectChanged uses m_side without a null test, so the side has to exist by the end of the
  // constructor.
  m_side = std::make_unique<StackSide>(this, openingTask, phase, stackId, layout);
  RebuildAbilities();
  SetTexts();
}

// Acts on the press of the right button only and ignores other messages the picture passes on. The
// leader is read from the stack at the moment of the click, so a changed leader opens the right
// page.
void CManageStkInterf::OnLeaderRightClick(std::uint32_t message, const char*)
{
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  if (message == WM_RBUTTONDOWN && stack != nullptr && stack->GetLeaderId() != nullptr)
    ShowEncyclopedia(*stack->GetLeaderId(), 0);
}

CManageStkInterf::~CManageStkInterf()
{
  PlayScreenSound("CLOSBOOK");
  // Must come before m_dismiss is freed with the other members, or the base class would keep a
  // pointer to a destroyed action.
  RemoveDropSource(m_dismiss.get());
  m_side.reset();
}

// Fills every text and the face from the current state of the stack, and copes with a stack that
// is gone: the name becomes empty, the scouting range shows its label alone, and the face image is
// null.
void CManageStkInterf::SetTexts()
{
  CDialogInterf* dialog = GetDialog();
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  const bool exists = stack && stack->IsCreated();
  SetControlText(dialog, "TXT_NAME_2", exists ? StackLeaderName(stack, map).c_str() : "", NewEraser());
  // Only one of the two controls is written, depending on whether the stack exists; the other
  // keeps what it showed.
  if (exists)
    SetControlText(dialog, "TXT_STACK_STATS", StackStatsText(*stack, map).c_str(), NewEraser());
  else
    SetControlText(dialog, "TXT_NEGO", InterfText(CKelmoraID("X005TA0170")), NewEraser());
  std::string range = InterfText(CKelmoraID("X005TA0167"));
  IUsStackLeader* leader = exists ? stack->FindLeaderType(map) : nullptr;
  // The number follows the label after two spaces, so a range of 4 adds "  4"; without a leader
  // type no number is added.
  if (leader)
    range += "  " + std::to_string(leader->GetScoutingRange());
  SetControlText(dialog, "TXT_SCOUTING_RANGE", range.c_str(), NewEraser());
  SetControlText(dialog, "TXT_LEADER_ABILITY", InterfText(CKelmoraID(TextId::kAbilities)), NewEraser());
  SetControlText(dialog, "TXT_LEADER_EQUIP", InterfText(CKelmoraID("X005TA0250")), NewEraser());
  SetControlText(dialog, "TXT_ITEM_DESC", EquippedNamesText(exists ? stack : nullptr, map).c_str(),
                 NewEraser());
  const CKelmoraID* typeId = exists ? GetUnitTypeId(stack->GetLeaderId(), map) : nullptr;
  SmartPtr<CKelUnitImgs> faces = CKelUnitImgs::Get();
  SetControlImage(dialog, "IMG_LEADER_FACE",
                  typeId && faces ? faces->GetUnitFaceSmall(*typeId, true) : nullptr, NewEraser());
}

// Texts are cleared first, so a stack that is gone or has no leader type leaves a list of zero
// rows. The item count is set last, from the texts and not from the icons, because DrawAbilityRow
// treats the texts as the measure of which rows exist.
void CManageStkInterf::RebuildAbilities()
{
  m_abilities.clear();
  IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
  const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
  if (IUsStackLeader* leader = stack && stack->IsCreated() ? stack->FindLeaderType(map) : nullptr)
    LeaderAbilityLines(*leader, m_abilities);
  FillStackLeaderIcons(stack, map, m_abilityIcons);
  if (CListBoxInterf* list = FindControlAs<CListBoxInterf>(GetDialog(), "LBOX_ITEM_ICON"))
    list->SetItemCount(static_cast<int>(m_abilities.size()));
}

// Paints one row in the row's own coordinates, with 0, 0 as its top left corner. The background is
// erased before the row number is checked, so a row past the end comes out blank instead of
// keeping old pixels.
void CManageStkInterf::DrawAbilityRow(IDisplay* display, const RECT* rect, InterfaceState, int row, bool)
{
  if (display == nullptr || rect == nullptr)
    return;
  const IDisplay::SSize* size = display->GetSize();
  // The negative offset shifts the screen's background to match the row: a row at 120, 80 passes
  // -120, -80.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (row < 0 || row >= static_cast<int>(m_abilities.size()))
    return;
  // The icon list may be shorter than the texts or hold null entries. With three texts and two
  // icons, row 2 is drawn as text only.
  if (row < static_cast<int>(m_abilityIcons.size()) && m_abilityIcons[static_cast<std::size_t>(row)])
  {
    const RECT clip{0, 0, size->width, size->height};
    m_abilityIcons[static_cast<std::size_t>(row)]->Draw(display, POINT{0, 0}, &clip);
  }
  DrawInkText(display, RECT{kManageStkAbilityTextLeft, 0, size->width, size->height},
              m_abilities[static_cast<std::size_t>(row)].c_str());
}

// Refreshes as little as the notice calls for: the own stack rebuilds everything, an item in its
// inventory refills the items and texts, and a player notice merely leads to a repaint.
void CManageStkInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  bool handled = false;
  if (id->GetType() == CKelStack::kIdType && *id == m_stackId)
  {
    m_side->Rebuild();
    RebuildAbilities();
    SetTexts();
    handled = true;
  }
  else if (id->GetType() == CKelItem::kIdType)
  {
    IKelmoraObjectMap* map = m_phase ? m_phase->GetObjectMap() : nullptr;
    const CKelStack* stack = map ? FindObjectAs<CKelStack>(map, &m_stackId) : nullptr;
    // FindItem gives a negative number for an item the inventory does not hold, so items of other
    // owners cause no refresh.
    if (stack && stack->GetInventory() && stack->GetInventory()->FindItem(*id) >= 0)
    {
      m_side->RefillItems();
      SetTexts();
      handled = true;
    }
  }
  else if (id->GetType() == CKelPlayer::kIdType)
    handled = true;
  // The contents above are updated even while the screen is inactive; only restoring the selection
  // and repainting are held back.
  if (handled && IsActive())
  {
    m_side->KeepSelection();
    Invalidate();
  }
}
