/*
 * Lets the user pick the stack, ruin or city that the scenario's objective aims at. FillList walks
 * the object list of the category, keeps the objects ApplyChangeObjective would accept, and stores
 * them in m_entries, whose index is also the row number in the list box. Selecting a row only
 * moves the map view; OK or a double click passes the row to ApplyTarget, which changes the
 * mission and has the affected objects shown again. Row numbers are checked against m_entries
 * before use, so -1 stands for no choice.
 */
#include "Terramaker/Dialogs/Scenario/CObjListInterf.h"

#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Terramaker/Dialogs/Bases/EditorLists.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Scenario/CObjListTask.h"
#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Visitors/Info/CVisitorChangeObjective.h"

#include <cstdio>

namespace terramaker
{
namespace
{
constexpr const char* kObjListDlg = "DLG_OBJECTIVE_LIST";

// The main map view and the minimap's frames centred on the cell.
void CentreMapOn(const MapPosition& cell)
{
  if (SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->CenterOn(SIsoCell{cell.x, cell.y}, 0, 0);
  if (SmartPtr<CPalMap> minimap = CPalMap::Get())
    minimap->RedrawViews();
}

// Adds an entry for each object of the list that may be the target, in list order. The caller's
// name function turns an id into the shown name, which lets one loop serve stacks, ruins and
// fortifications.
template <class List, class Name>
void ObjListCollect(const List* list, const IKelmoraObjectMap* map, const LObjectiveCategory& category,
                    const Name& name, std::vector<CObjListInterf::Entry>& entries)
{
  if (list == nullptr)
    return;
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const CKelmoraID id = *it;
    const auto* object = dynamic_cast<const IMapElement*>(map->FindObject(&id));
    // The final 0 only asks whether the object would be accepted, while ApplyTarget passes 1 to
    // make the change. The const_cast is there because the same function serves both uses and
    // takes a map it may alter.
    if (object == nullptr ||
        !ApplyChangeObjective(category, &id, nullptr, const_cast<IKelmoraObjectMap*>(map), 0))
      continue;
    const MapPosition* cell = object->GetPosition();
    // An object without a position is still listed, at ( 0, 0 ), and selecting it centres the map
    // there.
    const MapPosition place = cell ? *cell : MapPosition{0, 0};
    entries.push_back({id, CObjListInterf::LineText(name(id).c_str(), place.x, place.y), place});
  }
}
}

std::string CObjListInterf::LineText(const char* name, int x, int y)
{
  // Two ints of at most 11 characters each and the 6 around them make 28, so 40 leaves room for
  // the closing zero.
  char place[40];
  std::snprintf(place, sizeof place, "( %d, %d )", x, y);
  // The name \"Ruin\" at 12, 7 gives \"Ruin  ( 12, 7 )\"; a null name leaves just the two spaces
  // and the place.
  return std::string(name ? name : "") + "  " + place;
}

CObjListInterf::CObjListInterf(CObjListTask* task, const LObjectiveCategory& category)
    : CScenBaseInterf(kObjListDlg, task->GetObjectives()->GetHost()), m_task(task), m_category(category)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kObjListDlg,
             new CButtonIntHandlerTempl<CObjListInterf>(this, &CObjListInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_CANCEL", kObjListDlg,
             new CButtonIntHandlerTempl<CObjListInterf>(this, &CObjListInterf::OnCancel), kEscapeKey);
  // Any category other than stack or ruin gets the third text, matching the last branch of
  // FillList, which lists fortifications.
  const char* description = category == LObjectiveCategory::L_DESTROY_STACK ? "X110TA0004"
                            : category == LObjectiveCategory::L_LOOT_RUIN   ? "X110TA0005"
                                                                            : "X110TA0006";
  SetControlText(dialog, "TXT_DESCRIPTION", InterfText(CKelmoraID(description)),
                 new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground));
  if (CInterface* place = dialog->FindControl("IMG_PALMAP"))
  {
    // The rectangle is copied before the placeholder control is deleted, because the minimap that
    // takes its place needs it afterwards.
    const RECT rect = place->GetRect();
    dialog->DeleteControl("IMG_PALMAP");
    dialog->AddChild(new CPalMapInterf(dialog, rect));
  }
  if (CTextListBox* list =
          BindTextListBox(dialog, "LBOX_OBJECT", kObjListDlg,
                          new CTLBoxGetTextHandlerTempl<CObjListInterf>(this, &CObjListInterf::GetRowText)))
  {
    ShowAsEditorList(list);
    list->SetDblClickHandler(new CLBoxDblClickHandlerTempl<CObjListInterf>(this, &CObjListInterf::OnDouble));
    list->SetSelectHandler(new CLBoxSelectHandlerTempl<CObjListInterf>(this, &CObjListInterf::OnSelect));
  }
  // The list box must be bound by now, since FillList looks it up by name to set its row count and
  // selection.
  FillList();
}

// Rebuilds the entries from the map and selects the row of the present objective. Without a match
// the first row is selected, and an empty list gets -1.
void CObjListInterf::FillList()
{
  const IKelmoraObjectMap* map = GetObjectMap();
  m_entries.clear();
  if (m_category == LObjectiveCategory::L_DESTROY_STACK)
    ObjListCollect(
        GetStackList(map), map, m_category,
        [map](const CKelmoraID& id)
        {
          const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
          // A stack without a leader, or a leader without a name, keeps its row and shows only its
          // place.
          const CKelUnit* leader = stack ? stack->FindLeader(map) : nullptr;
          return std::string(leader && leader->GetName() ? leader->GetName() : "");
        },
        m_entries);
  else if (m_category == LObjectiveCategory::L_LOOT_RUIN)
    ObjListCollect(
        GetRuinList(map), map, m_category,
        [map](const CKelmoraID& id)
        {
          const CKelRuin* ruin = FindObjectAs<CKelRuin>(map, &id);
          return std::string(ruin && ruin->GetTitle() ? ruin->GetTitle() : "");
        },
        m_entries);
  else
    ObjListCollect(
        GetFortificationList(map), map, m_category,
        [map](const CKelmoraID& id)
        {
          const CFortification* fort = FindObjectAs<CFortification>(map, &id);
          return std::string(fort && fort->GetName() ? fort->GetName() : "");
        },
        m_entries);
  auto* list = dynamic_cast<CTextListBox*>(GetDialog()->FindControl("LBOX_OBJECT"));
  if (list == nullptr)
    return;
  list->SetItemCount(static_cast<int>(m_entries.size()));
  const CKelMission* mission = GetMission(map);
  int selected = 0;
  // The comparison goes by id alone, so a target that is not among the entries leaves the first
  // row selected.
  for (std::size_t at = 0; mission && at < m_entries.size(); ++at)
    if (CKelmoraID::Equal(mission->GetObjectiveId(), &m_entries[at].id))
      selected = static_cast<int>(at);
  list->SetSelectedIndex(m_entries.empty() ? -1 : selected);
}

void CObjListInterf::GetRowText(std::string& text, CTLBoxDisplayParm&, bool, int row)
{
  text = row >= 0 && row < static_cast<int>(m_entries.size()) ? m_entries[static_cast<std::size_t>(row)].text
                                                              : "";
}

// Makes the change first and updates the view only once it has been accepted, so a refused row
// leaves both mission and map view as they were. Marking the scenario modified is left to the
// caller.
bool CObjListInterf::ApplyTarget(int row)
{
  if (row < 0 || row >= static_cast<int>(m_entries.size()))
    return false;
  const Entry& chosen = m_entries[static_cast<std::size_t>(row)];
  const CKelmoraID target = chosen.id;
  const CKelMission* mission = GetMission(GetObjectMap());
  const CKelmoraID* old = mission ? mission->GetObjectiveId() : nullptr;
  // The old id is copied by value before the change; afterwards the mission holds the new target
  // and the old one could no longer be shown again.
  const CKelmoraID before = old ? *old : CKelmoraID();
  if (!ApplyChangeObjective(m_category, &target, nullptr, GetObjectMap(), 1))
    return false;
  if (m_category == LObjectiveCategory::L_DESTROY_STACK)
    CentreMapOn(chosen.cell);
  // The old target is redrawn only if there was one and it differs; choosing the same target again
  // goes straight to showing it through the host.
  if (before.IsValid() && !(before == target))
    ShowObject(GetObjectMap(), before, true);
  if (GetHost())
    GetHost()->ShowObject(target);
  return true;
}

bool CObjListInterf::OnSelect(int line, bool select, POINT*)
{
  // Deselecting a row, or a line outside the entries, leaves the map view where it is.
  if (select && line >= 0 && line < static_cast<int>(m_entries.size()))
    CentreMapOn(m_entries[static_cast<std::size_t>(line)].cell);
  return true;
}

void CObjListInterf::OnOk()
{
  auto* list = dynamic_cast<CTextListBox*>(GetDialog()->FindControl("LBOX_OBJECT"));
  // A missing list box counts as row -1, which ApplyTarget refuses. The task ends in either case,
  // but the scenario is marked modified only after a change.
  if (ApplyTarget(list ? list->GetSelectedIndex() : -1) && GetHost())
    GetHost()->SetModified();
  m_task->EndTask();
}

// The line passed in is not used: OnOk takes the row the list box has selected.
void CObjListInterf::OnDouble(int)
{
  OnOk();
}

void CObjListInterf::OnCancel()
{
  m_task->EndTask();
}
}
