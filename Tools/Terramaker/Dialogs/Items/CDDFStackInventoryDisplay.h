#pragma once

#include "Terramaker/Dialogs/Items/CDDFoldedInvDisplay.h"

namespace terramaker
{
// A stack's items in the editor, without the two its leader wears.
class CDDFStackInventoryDisplay : public CDDFoldedInvDisplay
{
public:
  CDDFStackInventoryDisplay(IKelDropManager* manager, CListBoxInterf* listBox, const CKelmoraID* ownerId,
                            IKelmoraObjectMap* map, IDialogHost* host);

  CKelInventory* GetContainer() override;

protected:
  bool Accepts(const CKelmoraID& id) override;
};
}
