/*
 * Gives the plain property dialogs their shared cursor, background and object map. The host is
 * kept as a plain pointer that is not deleted here, so it has to outlive the popup.
 */
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Screens/PopupCursor.h"
#include "Terramaker/Dialogs/IDialogHost.h"

namespace terramaker
{
CScenBaseInterf::CScenBaseInterf(const char* dialogName, IDialogHost* host)
    : CPopupInterf(dialogName, 0), m_host(host)
{
  // Each call of the lambda makes a new handler bound to this popup, which leads back to
  // EraseBackground when a control needs its ground.
  PaintBehindControls(
      GetDialog(), painted::kTextBoxes | painted::kPictures | painted::kEditBoxes | painted::kSpinButtons,
      [this] { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); });
}

CScenBaseInterf::~CScenBaseInterf() = default;

void CScenBaseInterf::FindCursor(CInterfCursor** result, const POINT& point)
{
  *result = FindOwnOrArrowCursor(*this, point);
}

void CScenBaseInterf::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, GetDialog());
}

// Null without a host as well as when the host has no map, so callers test one result.
IKelmoraObjectMap* CScenBaseInterf::GetObjectMap() const
{
  return m_host ? m_host->GetObjectMap() : nullptr;
}
}
