/*
 * Shows the items of a bag one kind at a time. The constructor groups them in m_items,
 * ShowNextItem takes out the first group and shows it, and the popup's button comes back through
 * OnItemButton until no group is left.
 */
#include "Popups/Events/CTaskPickupBag.h"

#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Client/Session/CPhase.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Popups/DragDrop/Inventories/CItemCount.h"
#include "Popups/Events/CItemInterf.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Views/ViewTexts.h"

#include <vector>

CTaskPickupBag::CTaskPickupBag(CTaskManager* manager, CPhase* phase, CCmdPickupBagMsg* command)
    : CTaskEventNotice(manager, phase, command)
{
  PlayEffect(SoundEffect::kTakeBag);
  std::vector<CKelmoraID> taken;
  for (const CKelmoraID& item : command->GetItems())
    taken.push_back(item);
  m_items = std::make_unique<CItemCount>(taken, phase != nullptr ? phase->GetObjectMap() : nullptr, nullptr,
                                         nullptr);
  ShowNextItem();
}

// Defined here because unique_ptr needs the complete CItemCount to delete it.
CTaskPickupBag::~CTaskPickupBag() = default;

int CTaskPickupBag::CountLeft() const
{
  return m_items->GetSize();
}

void CTaskPickupBag::ShowNextItem()
{
  const CKelmoraID* type = m_items->GetGroupType(0);
  // Only the constructor can get here with nothing left, as OnItemButton checks the size first.
  if (type == nullptr)
  {
    ShowBox(ViewText("X005TA0401").c_str());
    return;
  }
  // Id and count are read before the group is erased.
  const CKelmoraID shown = *type;
  const int count = m_items->GetTypeCount(shown);
  m_items->EraseGroup(0);
  Show(new CItemInterf(this, GetPhase(), shown, count,
                       new CButtonIntHandlerTempl<CTaskPickupBag>(this, &CTaskPickupBag::OnItemButton)));
}

void CTaskPickupBag::OnItemButton()
{
  // A press after the end must neither open another popup nor end the task twice.
  if (HasEnded())
    return;
  if (m_items->GetSize() == 0)
    End();
  else
    ShowNextItem();
}
