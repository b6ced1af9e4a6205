/*
 * Opens the reinforcement dialog on construction, after the owner and the fortification id are
 * stored, so that dialog can ask the task for both.
 */
#include "Terramaker/Dialogs/Tasks/CTaskReinforcement.h"

#include "Terramaker/Dialogs/Fortifications/CFortificationInterf.h"
#include "Terramaker/Dialogs/Units/CReinforcementInterf.h"

namespace terramaker
{
CTaskReinforcement::CTaskReinforcement(CFortificationInterf* owner, const CKelmoraID& fortificationId)
    : CDialogTask(owner), m_ownerDialog(owner), m_fortificationId(fortificationId)
{
  Show(new CReinforcementInterf(this, fortificationId));
}
}
