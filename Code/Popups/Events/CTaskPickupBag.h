#pragma once

#include "Popups/Events/CTaskEventNotice.h"

#include <memory>

class CCmdPickupBagMsg;
class CItemCount;

// A bag picked up by the player's stack: one item popup per kind of item
// taken (with how many), one after another; a box when nothing was taken.
class CTaskPickupBag : public CTaskEventNotice
{
public:
  CTaskPickupBag(CTaskManager* manager, CPhase* phase, CCmdPickupBagMsg* command);
  ~CTaskPickupBag() override;

  // The kinds of item still to show after the one shown.
  int CountLeft() const;
  // The item popup's button: the next kind, or the end.
  void OnItemButton();

private:
  void ShowNextItem();

  std::unique_ptr<CItemCount> m_items;
};
