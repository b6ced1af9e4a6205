/*
 * Puts a list panel in the object panel's place for as long as the tool needs it and tracks the
 * selected row in m_row, which starts from the remembered value. The constructor binds the
 * handlers; filling the list is left to ShowRows, which must wait until the derived class is built
 * because it can reach the pure virtual OnRow. Selections arrive in OnSelect and go on to OnRow,
 * while OK and the destructor both end in GiveBack.
 */
#include "Terramaker/Tasks/Object/CTaskObjListed.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Utils/InterfBinders.h"
#include "Terramaker/Panels/CObjectInterf.h"

namespace terramaker
{
namespace
{
constexpr std::int32_t kListedEnter = 13;
}

CTaskObjListed::CTaskObjListed(CObjectInterf& view, const char* panel, const char* list, int& remembered,
                               bool rememberOnEnd)
    : CTaskObj(view), m_remembered(remembered), m_row(remembered), m_rememberOnEnd(rememberOnEnd)
{
  CDialogInterf* dialog = view.ReplacePanel(panel);
  BindButton(dialog, "BTN_OK", panel, new CButtonIntHandlerTempl<CTaskObjListed>(this, &CTaskObjListed::OnOk),
             kListedEnter);
  m_list = BindListBoxDisplay(dialog, list, panel,
                              new CLBoxDisplayHandlerTempl<CTaskObjListed>(this, &CTaskObjListed::OnDisplay));
  BindListBoxSelect(dialog, list, panel,
                    new CLBoxSelectHandlerTempl<CTaskObjListed>(this, &CTaskObjListed::OnSelect));
}

CTaskObjListed::~CTaskObjListed()
{
  if (m_rememberOnEnd)
  {
    // A row that was selected but not confirmed with OK is kept too in this case.
    m_remembered = m_row;
  }
  GiveBack();
}

void CTaskObjListed::ShowRows(int count)
{
  // The remembered row may not fit the present count: row 7 with 5 rows becomes row 0.
  if (m_row < 0 || m_row >= count)
  {
    m_row = 0;
  }
  if (m_list != nullptr)
  {
    m_list->SetItemCount(count);
    m_list->SetSelectedIndex(m_row);
    m_list->Invalidate();
  }
  else if (count > 0)
  {
    // Without a list control no selection can come in, so the row is reported directly.
    OnRow(m_row);
  }
}

void CTaskObjListed::OnDisplay(IDisplay* display, const RECT* rect, InterfaceState, int index, bool selected)
{
  // The list hands over the row's own surface with the row's place on the
  // screen: the row is drawn from the surface's corner.
  if (display != nullptr && rect != nullptr)
  {
    DrawRow(display, RECT{0, 0, rect->right - rect->left, rect->bottom - rect->top}, index, selected);
  }
}

bool CTaskObjListed::OnSelect(int index, bool select, POINT*)
{
  if (select)
  {
    m_row = index;
    OnRow(index);
  }
  return true;
}

void CTaskObjListed::OnOk()
{
  m_remembered = m_row;
  // Ends this task: nothing of it is touched afterwards.
  GiveBack();
}

void CTaskObjListed::GiveBack()
{
  if (m_givenBack)
  {
    return;
  }
  // Set before the panel is restored: if that destroys the task, the destructor's own call stops
  // at the check above.
  m_givenBack = true;
  GetView().RestorePanel();
}
}
