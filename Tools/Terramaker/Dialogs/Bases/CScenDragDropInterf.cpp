/*
 * Joins the drag-and-drop popup to the editor's host and answers the unit groups' hooks with
 * neutral defaults. Background painting works through handlers that call back into
 * EraseBackground. The host is a plain pointer that is not deleted here, so it has to outlive the
 * popup.
 */
#include "Terramaker/Dialogs/Bases/CScenDragDropInterf.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Screens/PopupCursor.h"
#include "Terramaker/Dialogs/IDialogHost.h"

namespace terramaker
{
CScenDragDropInterf::CScenDragDropInterf(const char* dialogName, IDialogHost* host)
    : CDragAndDropInterf(dialogName, 0), m_host(host)
{
  PaintBehindControls(
      GetDialog(), painted::kTextBoxes | painted::kPictures | painted::kEditBoxes,
      [this]
      { return new CEraseBgHandlerTempl<CScenDragDropInterf>(this, &CScenDragDropInterf::EraseBackground); });
}

CScenDragDropInterf::~CScenDragDropInterf() = default;

void CScenDragDropInterf::FindCursor(CInterfCursor** result, const POINT& point)
{
  // The drag-and-drop base answers first, so a cursor it sets is kept; the popup's own or the
  // arrow only fills in for null.
  CDragAndDropInterf::FindCursor(result, point);
  if (*result == nullptr)
    *result = FindOwnOrArrowCursor(*this, point);
}

bool CScenDragDropInterf::EnrollUnit(const CKelmoraID&, int32_t, const RECT&, int32_t)
{
  // True without doing anything: a dialog that really enrols units has to override this.
  return true;
}

bool CScenDragDropInterf::ResetStack(int32_t, int32_t)
{
  return true;
}

bool CScenDragDropInterf::CanTakeLastUnit()
{
  return false;
}

void CScenDragDropInterf::ListEnrollUnits(std::vector<CKelmoraID>&, int32_t) {}

IKelmoraObjectMap* CScenDragDropInterf::GetObjectMap() const
{
  return m_host ? m_host->GetObjectMap() : nullptr;
}

void CScenDragDropInterf::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, GetDialog());
}
}
