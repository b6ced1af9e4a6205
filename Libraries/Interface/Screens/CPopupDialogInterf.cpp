#include "Interface/Screens/CPopupDialogInterf.h"

#include "Engine/Display/IDisplay.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Utils/InterfUtils.h"

CPopupDialogInterf::CPopupDialogInterf(const char* dialogName)
    : m_dialog(CreateDialogInterf(this, dialogName, true, POINT{0, 0}, SIZE{0, 0}))
{
}

CPopupDialogInterf::~CPopupDialogInterf() = default;

void CPopupDialogInterf::OnActivate(bool active, bool byApplication)
{
  const bool hadSnapshot = GetBackground() != nullptr;
  CInterfDialog::OnActivate(active, byApplication);
  if (!hadSnapshot && GetBackground() && m_dialog)
    m_dialog->DrawBackground(GetBackground(), POINT{0, 0}, m_dialog->GetRect());
}
