/*
 * Edits a ruin in the editor: title, gold, prize item, picture, looted state and guards. Most
 * changes are applied to the scenario at once through the ApplyChange functions, and the controls
 * are then refreshed from the ruin itself; the title waits for OK, and typed gold is stored by
 * OnOk or OnDelete. The item list shows m_types, which ShowGroup fills for the chosen item group,
 * so line numbers are indexes into it. Gold and prize are written by one call, so a change to
 * either must pass the other along.
 */
#include "Terramaker/Dialogs/Units/CRuinInterf.h"

#include "Base/CCurrency.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CPictureDblClickHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Actions/CDismissUnit.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Encyclopedia/Pages/EncIcons.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Visitors/Sites/CVisitorChangeRuinLootState.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Bases/DialogPictures.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"
#include "Terramaker/Dialogs/Units/CDDReinfGroup.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"
#include "Terramaker/Visitors/Ruins/CVisitorChangeRuinImage.h"
#include "Terramaker/Visitors/Ruins/CVisitorChangeRuinInfo.h"
#include "Terramaker/Visitors/Ruins/CVisitorChangeRuinPrize.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace terramaker
{
namespace
{
constexpr const char* kRuinDlg = "DLG_RUIN";

// Sets the five parts explicitly, so nothing depends on what a new CCurrency holds. A gold value
// of 250 gives 250 in part 0 and 0 in the other four.
CCurrency RuinGoldOnly(int gold)
{
  CCurrency cash;
  for (int part = 0; part < 5; ++part)
    cash.Set(part, 0);
  cash.Set(0, gold);
  return cash;
}

// The ruin keeps the id of an item, while the icon, the encyclopedia and the prize change work
// with item types, so the id is translated here. If no type is found, the stored id itself is
// returned. Null means that there is no prize.
const CKelmoraID* RuinPrizeType(const CKelRuin* ruin, const IKelmoraObjectMap* map)
{
  const CKelmoraID* item = ruin ? ruin->GetItemId() : nullptr;
  if (item == nullptr || !item->IsValid())
    return nullptr;
  const CKelmoraID* type = FindItemTypeIdOf(*item, map);
  return type ? type : item;
}
}

// Fills the controls from the ruin, with empty or zero values if it is not found. The item list
// stays empty until the first activation, when ShowGroup fills it.
CRuinInterf::CRuinInterf(IDialogHost* host, const CKelmoraID& ruinId)
    : CScenDragDropInterf(kRuinDlg, host), m_ruinId(ruinId), m_pictures(RuinPictureNames())
{
  CDialogInterf* dialog = GetDialog();
  const CKelRuin* ruin = FindRuin();
  std::vector<std::string> normals;
  for (const auto& pair : m_pictures)
    normals.push_back(pair.first);
  // Each pair holds the normal picture first and the looted one second. The position is found by
  // the normal name, whichever of the two is on show.
  m_picture = IndexOfPicture(normals, ruin ? ruin->GetNormalImage() : nullptr);
  auto eraser = [this]
  { return new CEraseBgHandlerTempl<CScenDragDropInterf>(this, &CScenDragDropInterf::EraseBackground); };
  // A valid looter id is what marks a ruin as looted, and it selects the second picture of the
  // pair.
  ShowPictureIn(dialog, "IMG_PICTURE",
                m_pictures.empty() ? ""
                : ruin && ruin->GetLooterId() && ruin->GetLooterId()->IsValid()
                    ? m_pictures[static_cast<std::size_t>(m_picture)].second.c_str()
                    : m_pictures[static_cast<std::size_t>(m_picture)].first.c_str(),
                eraser());
  if (auto* item = dynamic_cast<CPictureInterf*>(dialog->FindControl("IMG_ITEM")))
  {
    item->SetDblClickHandler(new CPictureDblClickHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnItemDouble),
                             "IMG_ITEM");
    item->SetRClickHandler(new CPictureRClickHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnPrizeRight),
                           "IMG_ITEM");
  }
  BindEditBox(dialog, "EDIT_TITLE", kRuinDlg, 2, kTitleLimit);
  BindEditBox(dialog, "EDIT_GOLD", kRuinDlg, 3, kGoldLimit);
  ShowCaptions(dialog,
               {{"TXT_CAP_TITLE", "X120TA0084"},
                {"TXT_CAP_GOLD", "X002TA0007"},
                {"TXT_CAP_LOOTED", "X120TA0085"},
                {"TXT_CAP_PRIZE", "X120TA0086"},
                {"TXT_CAP_GLOBAL", "X120TA0071"}},
               eraser);
  BindButton(dialog, "BTN_OK", kRuinDlg, new CButtonIntHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnOk),
             kEnterKey);
  BindButton(dialog, "BTN_ADD", kRuinDlg, new CButtonIntHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnAdd));
  BindButton(dialog, "BTN_DELETE", kRuinDlg,
             new CButtonIntHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnDelete));
  BindButton(dialog, "BTN_IMG_UP", kRuinDlg,
             new CButtonIntHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnPictureUp));
  BindButton(dialog, "BTN_IMG_DOWN", kRuinDlg,
             new CButtonIntHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnPictureDown));
  if (auto* list = dynamic_cast<CListBoxInterf*>(dialog->FindControl("MLBOX_ITEMS")))
  {
    list->SetDisplayHandler(new CLBoxDisplayHandlerTempl<CRuinInterf>(this, &CRuinInterf::DrawLine));
    list->SetSelectHandler(new CLBoxSelectHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnSelect));
    list->SetDblClickHandler(new CLBoxDblClickHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnDouble));
    list->SetRClickHandler(new CLBoxRClickHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnLineRight));
  }
  BindRadioButton(dialog, "RAD_TYPE", kRuinDlg,
                  new CRButtonHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnGroup));
  CToggleButton* looted = BindToggle(dialog, "TOG_LOOTED", kRuinDlg,
                                     new CToggleHandlerTempl<CRuinInterf>(this, &CRuinInterf::OnLooted));
  if (auto* title = dynamic_cast<CEditBoxInterf*>(dialog->FindControl("EDIT_TITLE")))
    title->SetText(ruin && ruin->GetTitle() ? ruin->GetTitle() : "");
  // Shows part 0 of the cash, the part that RuinGoldOnly writes back.
  if (auto* gold = dynamic_cast<CEditBoxInterf*>(dialog->FindControl("EDIT_GOLD")))
    gold->SetText(
        std::to_string(ruin && ruin->GetCash() && ruin->GetCash()->IsValid() ? ruin->GetCash()->Get(0) : 0)
            .c_str());
  ShowPrizeItem();
  // The slot only marks where the guards go. Its rectangle is copied before the control is
  // deleted.
  CInterface* slot = dialog->FindControl("IMG_RSLOT1");
  const RECT slotRect = slot ? slot->GetRect() : RECT{0, 0, 0, 0};
  m_guards = std::make_unique<CDDReinfGroup>(ruinId, GetObjectMap(), this, slotRect, 2, host, this);
  if (slot)
    dialog->DeleteControl("IMG_RSLOT1");
  AddDropSource(m_guards.get());
  AddDropTarget(m_guards.get());
  m_dismiss =
      std::make_unique<CDismissUnit>(this, dynamic_cast<CToggleButton*>(dialog->FindControl("TOG_DISMISS")));
  // Brings the toggle in line with the ruin, by the same looter test that chose the picture.
  if (looted)
    looted->SetChecked(ruin && ruin->GetLooterId() && ruin->GetLooterId()->IsValid());
}

// The guards are unregistered while they still exist, since m_guards is destroyed after this body.
CRuinInterf::~CRuinInterf()
{
  RemoveDropSource(m_guards.get());
  RemoveDropTarget(m_guards.get());
}

CKelRuin* CRuinInterf::FindRuin() const
{
  return FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruinId);
}

// A ruin's guards are chosen among soldiers in every mode, so the mode is ignored.
void CRuinInterf::ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t)
{
  list = ListEnrollTypes(EnrollKind::Soldiers);
}

// Fills the item list once, on the first call. Later calls leave it alone, so the user's group and
// line survive switching away and back.
void CRuinInterf::OnActivate(bool active, bool byApplication)
{
  if (m_first)
  {
    m_first = false;
    auto* groups = dynamic_cast<CRadioButtonInterf*>(GetDialog()->FindControl("RAD_TYPE"));
    // A negative selection, meaning no button is chosen, becomes group 0.
    ShowGroup(groups ? std::max(groups->GetSelected(), 0) : 0);
  }
  CScenDragDropInterf::OnActivate(active, byApplication);
}

// Replaces m_types and the item count together, as the line handlers index the vector with the
// list's line numbers.
void CRuinInterf::ShowGroup(int group)
{
  m_types = ListItemTypesOfGroup(group);
  if (auto* list = dynamic_cast<CListBoxInterf*>(GetDialog()->FindControl("MLBOX_ITEMS")))
  {
    list->SetItemCount(static_cast<int>(m_types.size()));
    list->Invalidate();
  }
}

void CRuinInterf::OnGroup(int group)
{
  ShowGroup(group);
}

// Reads the leading digits with atoi: "250" gives 250, "12a" gives 12, and an empty or missing box
// gives 0.
int CRuinInterf::TypedGold()
{
  const auto* gold = dynamic_cast<CEditBoxInterf*>(GetDialog()->FindControl("EDIT_GOLD"));
  return gold && gold->GetText() ? std::atoi(gold->GetText()) : 0;
}

// Reads the prize from the ruin and not from the list, so it must run after a change has been
// applied. Without a prize the picture is cleared by a null image.
void CRuinInterf::ShowPrizeItem()
{
  auto* picture = dynamic_cast<CPictureInterf*>(GetDialog()->FindControl("IMG_ITEM"));
  if (picture == nullptr)
    return;
  const CKelmoraID* type = RuinPrizeType(FindRuin(), GetObjectMap());
  picture->SetEraseBgHandler(
      new CEraseBgHandlerTempl<CScenDragDropInterf>(this, &CScenDragDropInterf::EraseBackground));
  picture->SetImage(type ? EncItemIcon(*type) : nullptr);
  picture->Invalidate();
}

// Makes the selected type the prize at once. Without a valid line or a ruin nothing happens.
void CRuinInterf::OnAdd()
{
  auto* list = dynamic_cast<CListBoxInterf*>(GetDialog()->FindControl("MLBOX_ITEMS"));
  const int line = list ? list->GetSelectedIndex() : -1;
  const CKelRuin* ruin = FindRuin();
  if (m_types.empty() || line < 0 || line >= static_cast<int>(m_types.size()) || ruin == nullptr)
    return;
  // Passes the ruin's stored cash along unchanged, as the prize change writes both. With 100
  // stored and 250 typed, the ruin still has 100 after this call, and OK later stores the 250.
  const CCurrency cash = ruin->GetCash() && ruin->GetCash()->IsValid() ? *ruin->GetCash() : RuinGoldOnly(0);
  ApplyChangeRuinPrize(m_ruinId, cash, &m_types[static_cast<std::size_t>(line)], GetObjectMap(), 1);
  ShowPrizeItem();
  if (GetHost())
    GetHost()->SetModified();
}

// A null item removes the prize. The same call stores the typed gold, so unlike OnAdd this also
// takes over what is in the gold box.
void CRuinInterf::OnDelete()
{
  ApplyChangeRuinPrize(m_ruinId, RuinGoldOnly(TypedGold()), nullptr, GetObjectMap(), 1);
  if (GetHost())
    GetHost()->SetModified();
  ShowPrizeItem();
}

void CRuinInterf::OnItemDouble(const char*)
{
  OnDelete();
}

// Uses the list's selection through OnAdd, not the line passed in.
void CRuinInterf::OnDouble(int)
{
  OnAdd();
}

// A line outside the list clears the description. True accepts the selection.
bool CRuinInterf::OnSelect(int line, bool, POINT*)
{
  SetControlText(GetDialog(), "TXT_ITEM_DESCR",
                 line >= 0 && line < static_cast<int>(m_types.size())
                     ? ItemTypeDescription(m_types[static_cast<std::size_t>(line)]).c_str()
                     : "",
                 new CEraseBgHandlerTempl<CScenDragDropInterf>(this, &CScenDragDropInterf::EraseBackground));
  return true;
}

void CRuinInterf::OnLineRight(unsigned message, int line, const POINT&)
{
  if (line >= 0 && line < static_cast<int>(m_types.size()))
    ShowPage(message, m_types[static_cast<std::size_t>(line)]);
}

// Looks the prize up at the time of the click, so it follows additions and removals; an empty slot
// opens nothing.
void CRuinInterf::OnPrizeRight(std::uint32_t message, const char*)
{
  if (const CKelmoraID* prize = RuinPrizeType(FindRuin(), GetObjectMap()))
    ShowPage(message, *prize);
}

// Shared by the list and the prize picture. Only the press of the right button opens the page, so
// the other messages reaching these handlers are ignored.
void CRuinInterf::ShowPage(unsigned message, const CKelmoraID& type)
{
  if (message == WM_RBUTTONDOWN && GetHost() != nullptr)
    GetHost()->ShowEncyclopedia(type, 0);
}

void CRuinInterf::DrawLine(IDisplay* display, const RECT* rect, InterfaceState, int line, bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // Comes before the line check, so rows without an item are cleared as well.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (line >= 0 && line < static_cast<int>(m_types.size()))
    DrawItemRow(display, m_types[static_cast<std::size_t>(line)], 0, selected);
}

// Stores both pictures of the pair in the ruin, then shows the one that fits its looted state. The
// host is asked to show the ruin again so that the map follows. OnLooted calls this too, with
// m_picture unchanged, to swap between the two pictures.
void CRuinInterf::ApplyPicture()
{
  if (m_pictures.empty())
    return;
  const auto& pair = m_pictures[static_cast<std::size_t>(m_picture)];
  if (!ApplyChangeRuinImage(m_ruinId, pair.first.c_str(), pair.second.c_str(), GetObjectMap(), 1))
    return;
  // Looked up after the change and not taken from the toggle, so the picture follows what the ruin
  // really holds.
  const CKelRuin* ruin = FindRuin();
  const bool looted = ruin && ruin->GetLooterId() && ruin->GetLooterId()->IsValid();
  ShowPictureIn(GetDialog(), "IMG_PICTURE", looted ? pair.second.c_str() : pair.first.c_str(), nullptr);
  if (GetHost())
    GetHost()->ShowObject(m_ruinId);
}

void CRuinInterf::OnPictureUp()
{
  // The list's size goes along as the limit for the step. With no pictures, ApplyPicture returns
  // before it uses the index.
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), false);
  ApplyPicture();
}

void CRuinInterf::OnPictureDown()
{
  m_picture = StepPicture(m_picture, static_cast<int>(m_pictures.size()), true);
  ApplyPicture();
}

// A ruin is looted when it has a valid looter, so switching on needs some player, and the first in
// the list is taken. Switching off, or having no players, passes null.
void CRuinInterf::OnLooted(bool on, CToggleButton*)
{
  const CKelPlayerList* players = GetPlayerList(GetObjectMap());
  const CKelmoraID* looter = on && players && players->Size() > 0 ? &*players->Begin() : nullptr;
  ApplyChangeRuinLootState(m_ruinId, looter, GetObjectMap(), 1);
  // Must follow the change of the looter, because it reads that state to choose the picture.
  ApplyPicture();
}

// Stores the title and the typed gold. The prize was applied when it was added or removed, but it
// has to be passed again here, as a null item would remove it.
void CRuinInterf::OnOk()
{
  const auto* title = dynamic_cast<CEditBoxInterf*>(GetDialog()->FindControl("EDIT_TITLE"));
  ApplyChangeRuinInfo(m_ruinId, title && title->GetText() ? title->GetText() : "", "", GetObjectMap(), 1);
  const CKelRuin* ruin = FindRuin();
  const CKelmoraID* type = RuinPrizeType(ruin, GetObjectMap());
  // Copied by value, since the pointer may lead into the ruin's own data, which the next call
  // changes.
  const CKelmoraID kept = type ? *type : CKelmoraID::Invalid();
  ApplyChangeRuinPrize(m_ruinId, RuinGoldOnly(TypedGold()), kept.IsValid() ? &kept : nullptr, GetObjectMap(),
                       1);
  if (GetHost())
  {
    GetHost()->SetModified();
    GetHost()->ShowObject(m_ruinId);
    // Closing comes last, because the dialog may be gone afterwards and m_ruinId is still needed
    // by the line before.
    GetHost()->CloseDialog();
  }
}
}
