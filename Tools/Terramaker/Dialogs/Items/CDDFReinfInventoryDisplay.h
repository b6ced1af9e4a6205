#pragma once

#include "Terramaker/Dialogs/Items/CDDFStackInventoryDisplay.h"

namespace terramaker
{
// A fortification's items in the editor, every one of them.
class CDDFReinfInventoryDisplay : public CDDFStackInventoryDisplay
{
public:
  CDDFReinfInventoryDisplay(IKelDropManager* manager, CListBoxInterf* listBox, const CKelmoraID* ownerId,
                            IKelmoraObjectMap* map, IDialogHost* host);

  CKelInventory* GetContainer() override;

protected:
  bool Accepts(const CKelmoraID&) override { return true; }
};
}
