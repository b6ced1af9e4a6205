/*
 * Creates a menu's dialog while the base is being constructed, so that a derived constructor can
 * fetch it and bind its controls straight away. The same dialog pointer then serves the background
 * painting and the setting of texts.
 */
#include "Terramaker/Menus/CMenuBase.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfUtils.h"
#include "Terramaker/Menus/EditorMenuManager.h"

namespace terramaker
{
CMenuBase::CMenuBase(EditorMenuManager& manager, const char* dialog)
    : m_manager(manager), m_dialogName(dialog)
{
  m_dialog = CreateDialogInterf(this, dialog, true, POINT{0, 0}, SIZE{0, 0});
  // The scenario lists keep their own white rows.
  PaintBehindControls(
      m_dialog, painted::kTextBoxes | painted::kPictures | painted::kEditBoxes | painted::kSpinButtons,
      [this] { return new CEraseBgHandlerTempl<CMenuBase>(this, &CMenuBase::EraseBackground); });
}

CMenuBase::~CMenuBase()
{
  // An open box is taken down here, before the members are destroyed, so no answer is left waiting
  // for a menu that is gone.
  m_box.Close();
}

void CMenuBase::Back()
{
  m_manager.ShowMainMenu();
}

void CMenuBase::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_dialog);
}

void CMenuBase::SetText(const char* control, const std::string& text)
{
  ShowControlText(m_dialog, control, text.c_str());
}
}
