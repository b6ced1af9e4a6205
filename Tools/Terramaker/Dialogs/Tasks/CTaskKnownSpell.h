#pragma once

#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

namespace terramaker
{
class CCapitalInterf;

// The spells the owner of a capital knows, in a dialog over the capital's dialog.
class CTaskKnownSpell : public CDialogTask
{
public:
  explicit CTaskKnownSpell(CCapitalInterf* owner);

  CCapitalInterf* GetOwnerDialog() const { return m_ownerDialog; }

private:
  CCapitalInterf* m_ownerDialog;
};
}
