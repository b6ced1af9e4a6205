/*
 * Offers the objective categories and starts the step that fits the chosen one. The rows mirror
 * m_categories, filled once from the loaded table, so a row number is an index into it. Choose is
 * the common end of OK and double click: categories that need a target or a share replace this
 * popup with the next dialog, while the empty category is applied on the spot. As the popup is
 * replaced and not covered, cancelling the next dialog does not come back to this list.
 */
#include "Terramaker/Dialogs/Scenario/CObjvSetInterf.h"

#include "Data/Loading/LoadedTables.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTLBoxDisplayParm.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Scenario/Features/CKelMission.h"
#include "Terramaker/Dialogs/Bases/EditorLists.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Scenario/CObjListTask.h"
#include "Terramaker/Dialogs/Scenario/CObjPercentTask.h"
#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjvSetTask.h"
#include "Terramaker/Dialogs/Scenario/ObjectiveTexts.h"
#include "Terramaker/Visitors/Info/CVisitorChangeObjective.h"

namespace terramaker
{
namespace
{
constexpr const char* kObjvCatDlg = "DLG_OBJECTIVE_CAT";
}

CObjvSetInterf::CObjvSetInterf(CObjvSetTask* task)
    : CScenBaseInterf(kObjvCatDlg, task->GetObjectives()->GetHost()), m_task(task)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_OK", kObjvCatDlg,
             new CButtonIntHandlerTempl<CObjvSetInterf>(this, &CObjvSetInterf::OnOk), kEnterKey);
  BindButton(dialog, "BTN_CANCEL", kObjvCatDlg,
             new CButtonIntHandlerTempl<CObjvSetInterf>(this, &CObjvSetInterf::OnCancel), kEscapeKey);
  // The rows follow the order of the table. If the table is not loaded, the list stays empty and
  // Choose refuses every row.
  if (const auto* table = LoadedTable(&CGlobalData::GetObjectiveCategories))
    for (std::size_t at = 0; at < table->GetEntries().size(); ++at)
      m_categories.push_back(table->FindById(table->GetEntries()[at].id));
  CTextListBox* list =
      BindTextListBox(dialog, "TLBOX_OBJCAT", kObjvCatDlg,
                      new CTLBoxGetTextHandlerTempl<CObjvSetInterf>(this, &CObjvSetInterf::GetRowText));
  if (list)
  {
    ShowAsEditorList(list);
    list->SetDblClickHandler(new CLBoxDblClickHandlerTempl<CObjvSetInterf>(this, &CObjvSetInterf::OnDouble));
    list->SetItemCount(static_cast<int>(m_categories.size()));
    const CKelMission* mission = GetMission(GetObjectMap());
    // The first row is selected when there is no mission or its category is not in the table.
    int selected = 0;
    for (std::size_t at = 0; mission && at < m_categories.size(); ++at)
      if (m_categories[at] == mission->GetCategory())
        selected = static_cast<int>(at);
    list->SetSelectedIndex(selected);
  }
}

void CObjvSetInterf::GetRowText(std::string& text, CTLBoxDisplayParm&, bool, int row)
{
  // A row outside the categories gives an empty text, so the list box may ask for any row.
  text = row >= 0 && row < static_cast<int>(m_categories.size())
             ? ObjectiveCategoryText(m_categories[static_cast<std::size_t>(row)])
             : "";
}

void CObjvSetInterf::Choose(int row)
{
  // This also catches the -1 that OnOk passes when the list box is missing.
  if (row < 0 || row >= static_cast<int>(m_categories.size()))
    return;
  // The category is copied and the objectives dialog fetched up front, because ReplacePopupTask
  // takes m_task away and the new task needs both.
  const LObjectiveCategory category = m_categories[static_cast<std::size_t>(row)];
  CObjectivesInterf* objectives = m_task->GetObjectives();
  if (category == LObjectiveCategory::L_LOOT_RUIN || category == LObjectiveCategory::L_DESTROY_STACK ||
      category == LObjectiveCategory::L_OCCUPY_CITY)
  {
    // The mission is still unchanged here; it changes only once a target is confirmed in the list.
    // Returning at once keeps the code below from using the replaced task.
    ReplacePopupTask(m_task, new CObjListTask(objectives, category));
    return;
  }
  if (category == LObjectiveCategory::L_TRANSFORM_TERRAIN)
  {
    // The share is asked for in the same way, so cancelling there keeps the old objective.
    ReplacePopupTask(m_task, new CObjPercentTask(objectives));
    return;
  }
  // Having no objective needs neither target nor share, so both pointers are null and the change
  // is made directly. The task ends even if the change is refused, but only a change marks the
  // scenario modified. A category that matches none of the three branches does nothing and leaves
  // the dialog open.
  if (category == LObjectiveCategory::L_NIL)
  {
    if (ApplyChangeObjective(LObjectiveCategory::L_NIL, nullptr, nullptr, GetObjectMap(), 1) && GetHost())
      GetHost()->SetModified();
    m_task->EndTask();
  }
}

void CObjvSetInterf::OnOk()
{
  auto* list = dynamic_cast<CTextListBox*>(GetDialog()->FindControl("TLBOX_OBJCAT"));
  Choose(list ? list->GetSelectedIndex() : -1);
}

void CObjvSetInterf::OnDouble(int line)
{
  // The double-clicked line is used directly, without asking the list box for its selection as
  // OnOk does.
  Choose(line);
}

void CObjvSetInterf::OnCancel()
{
  m_task->EndTask();
}
}
