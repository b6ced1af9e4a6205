#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

namespace terramaker
{
class CFortificationInterf;

// The garrison and the stack inside of a city or capital, in the
// reinforcement dialog over the fortification's dialog.
class CTaskReinforcement : public CDialogTask
{
public:
  CTaskReinforcement(CFortificationInterf* owner, const CKelmoraID& fortificationId);

  CFortificationInterf* GetOwnerDialog() const { return m_ownerDialog; }
  const CKelmoraID& GetFortificationId() const { return m_fortificationId; }

private:
  CFortificationInterf* m_ownerDialog;
  CKelmoraID m_fortificationId;
};
}
