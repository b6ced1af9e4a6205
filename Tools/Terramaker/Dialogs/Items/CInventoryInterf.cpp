/*
 * Runs a dialog with two lists: the items an owner holds, folded by type in m_count, and the item
 * types of one group in m_types. The constructor only binds the controls; the first activation
 * fills both lists. Adding and deleting go through the visitors at once, then RefreshInventory
 * rebuilds m_count from the inventory and SetModified passes the change on. Line numbers of the
 * lists index m_count and m_types, so each list must be resized whenever its data is replaced.
 */
#include "Terramaker/Dialogs/Items/CInventoryInterf.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Inventories/CItemCount.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"

namespace terramaker
{
namespace
{
constexpr const char* kBagsDlg = "DLG_BAGS";
// Relative to the dialog's top left corner, not to the screen.
constexpr RECT kBagsEraserRect{36, 365, 227, 419};

// Copies the ids, skipping null entries; a null inventory gives an empty vector, so callers need
// no check of their own.
std::vector<CKelmoraID> BagsItemsOf(const CKelInventory* inventory)
{
  std::vector<CKelmoraID> items;
  if (inventory)
    for (int index = 0; index < inventory->GetItemCount(); ++index)
      if (const CKelmoraID* item = inventory->GetItemAt(index))
        items.push_back(*item);
  return items;
}
}

// The lists are left empty here because GetInventory is pure virtual in this class and can't be
// called until the concrete dialog is constructed.
CInventoryInterf::CInventoryInterf(IDialogHost* host) : CScenBaseInterf(kBagsDlg, host)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kBagsDlg,
             new CButtonIntHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_ADD", kBagsDlg,
             new CButtonIntHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::AddSelectedItem));
  BindButton(dialog, "BTN_DELETE", kBagsDlg,
             new CButtonIntHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::OnDelete));
  BindRadioButton(dialog, "RAD_TYPE", kBagsDlg,
                  new CRButtonHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::OnGroup));
  ShowCaptions(
      dialog, {{"TXT_CAP_HELD", "X120TA0070"}, {"TXT_CAP_GLOBAL", "X120TA0071"}},
      [this] { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); });
  if (CListBoxInterf* list = GetBagList())
  {
    list->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::DrawBagLine));
    list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::OnBagSelect));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::OnBagDouble));
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::OnBagRight));
  }
  if (CListBoxInterf* list = GetGlobalList())
  {
    list->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::DrawGlobalLine));
    list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::OnGlobalSelect));
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::OnGlobalDouble));
    list->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CInventoryInterf>(this, &CInventoryInterf::OnGlobalRight));
  }
  if (CInterface* eraser = dialog->FindControl("IMG_ERASER"))
  {
    // With the dialog at left 100, top 50, the control is placed at left 136, top 415, right 327,
    // bottom 469.
    const RECT& at = dialog->GetRect();
    eraser->SetRect(RECT{at.left + kBagsEraserRect.left, at.top + kBagsEraserRect.top,
                         at.left + kBagsEraserRect.right, at.top + kBagsEraserRect.bottom});
  }
}

CInventoryInterf::~CInventoryInterf() = default;

CListBoxInterf* CInventoryInterf::GetBagList()
{
  return dynamic_cast<CListBoxInterf*>(GetDialog()->FindControl("MLBOX_BAG"));
}

CListBoxInterf* CInventoryInterf::GetGlobalList()
{
  return dynamic_cast<CListBoxInterf*>(GetDialog()->FindControl("MLBOX_GLOBAL"));
}

void CInventoryInterf::OnActivate(bool active, bool byApplication)
{
  // By now the object is complete, so GetInventory and HideBagControls reach the concrete dialog.
  // The flag keeps later activations from refilling the lists and going back to the first row.
  if (m_first)
  {
    RefreshInventory();
    auto* groups = dynamic_cast<CRadioButtonInterf*>(GetDialog()->FindControl("RAD_TYPE"));
    ShowGroup(groups ? groups->GetSelected() : 0);
    HideBagControls();
    m_first = false;
  }
  CScenBaseInterf::OnActivate(active, byApplication);
}

void CInventoryInterf::HideBagControls()
{
  CDialogInterf* dialog = GetDialog();
  dialog->DeleteControl("IMG_BAG");
  dialog->DeleteControl("BTN_UP");
  dialog->DeleteControl("BTN_DOWN");
}

// Must run after each change to the inventory, as m_count is a snapshot that doesn't follow it.
void CInventoryInterf::RefreshInventory()
{
  m_count = std::make_unique<CItemCount>(BagsItemsOf(GetInventory()), GetObjectMap(), nullptr, nullptr);
  if (CListBoxInterf* list = GetBagList())
  {
    list->SetItemCount(m_count->GetSize());
    list->SetSelectedIndex(m_row < m_count->GetSize() ? m_row : m_count->GetSize() - 1);
    list->Invalidate();
  }
  // An empty list has no line to describe, so the text of the last item is cleared here.
  if (m_count->GetSize() == 0)
    Describe("TXT_DESCRIPTION_BAG", nullptr);
}

// Replaces the types and the line count together, since the global list's handlers use the line as
// an index into m_types.
void CInventoryInterf::ShowGroup(int group)
{
  m_types = ListItemTypesOfGroup(group);
  if (CListBoxInterf* list = GetGlobalList())
  {
    list->SetItemCount(static_cast<int>(m_types.size()));
    list->Invalidate();
  }
}

void CInventoryInterf::OnGroup(int group)
{
  ShowGroup(group);
}

void CInventoryInterf::OnOk()
{
  Close();
}

void CInventoryInterf::AddSelectedItem()
{
  CListBoxInterf* list = GetGlobalList();
  const int line = list ? list->GetSelectedIndex() : -1;
  // No selection gives -1, which ends here along with a line beyond the current group.
  if (m_types.empty() || line < 0 || line >= static_cast<int>(m_types.size()))
    return;
  const CKelmoraID type = m_types[static_cast<std::size_t>(line)];
  ApplyCreateItem(GetOwnerId(), type, GetObjectMap(), 1);
  // The position is asked of the count as it was before the item was added; RefreshInventory then
  // replaces that count and selects this row.
  m_row = m_count ? m_count->FindInsertPosition(type) : 0;
  RefreshInventory();
  SetModified();
}

// The selected line names a type, not an item, so the inventory is searched in order for the first
// item of that type. With items of types A, B, A and the line of A selected, the first A is
// destroyed and the line's count falls from 2 to 1. The result true says that the list had lines.
bool CInventoryInterf::DeleteSelectedItem()
{
  CListBoxInterf* list = GetBagList();
  if (m_count == nullptr || m_count->GetSize() == 0 || list == nullptr)
    return false;
  const int line = list->GetSelectedIndex();
  const CKelmoraID* type = m_count->GetGroupType(line);
  const CKelInventory* inventory = GetInventory();
  CKelmoraID first = CKelmoraID::Invalid();
  for (const CKelmoraID& item : BagsItemsOf(inventory))
  {
    const CKelmoraID* itemType = FindItemTypeIdOf(item, GetObjectMap());
    if (type && itemType && *itemType == *type)
    {
      first = item;
      break;
    }
  }
  if (first.IsValid())
    ApplyDestroyItem(GetOwnerId(), first, GetObjectMap(), 1);
  // m_row isn't reset here, so the refresh stays on the same row, or moves to the last line if the
  // row no longer exists.
  RefreshInventory();
  SetModified();
  return true;
}

void CInventoryInterf::OnDelete()
{
  DeleteSelectedItem();
}

// A null type empties the text, which is how callers clear the description.
void CInventoryInterf::Describe(const char* control, const CKelmoraID* type)
{
  SetControlText(GetDialog(), control, type ? ItemTypeDescription(*type).c_str() : "",
                 new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
}

bool CInventoryInterf::OnBagSelect(int line, bool, POINT*)
{
  // Remembered so that RefreshInventory can select the row again after the list is rebuilt.
  m_row = line;
  Describe("TXT_DESCRIPTION_BAG", m_count ? m_count->GetGroupType(line) : nullptr);
  return true;
}

bool CInventoryInterf::OnGlobalSelect(int line, bool, POINT*)
{
  // A line outside the current group passes null and so clears the description.
  Describe("TXT_DESCRIPTION_GLOBAL", line >= 0 && line < static_cast<int>(m_types.size())
                                         ? &m_types[static_cast<std::size_t>(line)]
                                         : nullptr);
  return true;
}

void CInventoryInterf::OnBagDouble(int)
{
  DeleteSelectedItem();
}

void CInventoryInterf::OnGlobalDouble(int)
{
  AddSelectedItem();
}

void CInventoryInterf::OnBagRight(unsigned message, int line, const POINT&)
{
  // The held list passes the id of a real item of the group, while the global list, having no
  // items, passes the type's id.
  const CKelmoraID* item = m_count ? m_count->GetGroupItem(line) : nullptr;
  if (message == WM_RBUTTONDOWN && item && GetHost())
    GetHost()->ShowEncyclopedia(*item, 0);
}

void CInventoryInterf::OnGlobalRight(unsigned message, int line, const POINT&)
{
  if (message == WM_RBUTTONDOWN && line >= 0 && line < static_cast<int>(m_types.size()) && GetHost())
    GetHost()->ShowEncyclopedia(m_types[static_cast<std::size_t>(line)], 0);
}

void CInventoryInterf::DrawBagLine(IDisplay* display, const RECT* rect, InterfaceState, int line,
                                   bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // The background is painted before the row and even when the line has no type, so that nothing
  // drawn there earlier shows through.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  const CKelmoraID* type = m_count ? m_count->GetGroupType(line) : nullptr;
  if (type)
    DrawItemRow(display, *type, m_count->GetTypeCount(*type), selected);
}

void CInventoryInterf::DrawGlobalLine(IDisplay* display, const RECT* rect, InterfaceState, int line,
                                      bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  // The count is passed as 0 because these rows stand for types, not for items held.
  if (line >= 0 && line < static_cast<int>(m_types.size()))
    DrawItemRow(display, m_types[static_cast<std::size_t>(line)], 0, selected);
}
}
