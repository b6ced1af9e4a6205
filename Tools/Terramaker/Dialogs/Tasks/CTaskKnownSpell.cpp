/*
 * Opens the known spells dialog on construction, after m_ownerDialog is set, so that dialog can
 * reach the capital's.
 */
#include "Terramaker/Dialogs/Tasks/CTaskKnownSpell.h"

#include "Terramaker/Dialogs/Fortifications/CCapitalInterf.h"
#include "Terramaker/Dialogs/Fortifications/CKnownSpellInterf.h"

namespace terramaker
{
CTaskKnownSpell::CTaskKnownSpell(CCapitalInterf* owner) : CDialogTask(owner), m_ownerDialog(owner)
{
  Show(new CKnownSpellInterf(this));
}
}
