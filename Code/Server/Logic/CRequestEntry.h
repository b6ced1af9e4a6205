#pragma once

#include "Network2/CNetMsgMapEntry_template.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Logic/CKelServerLogic.h"

// The server's entry for one request: the sender's player slot gives the
// acting player and the facade's action runs with the request. A sender
// without a slot is ignored (false); otherwise the entry answers true
// whatever the action did.
template <class Msg> class CRequestEntry : public CNetMsgMapEntry_template<Msg>
{
public:
  using Action = bool (CServerActions::*)(const CKelmoraID& player, const Msg& request);

  CRequestEntry(CKelServerLogic* logic, Action action) noexcept : m_logic(logic), m_action(action) {}

  bool OnMsg(const Msg* msg, uint32_t sender) override
  {
    const PlayerSlot* slot = m_logic->FindSlotByClient(sender);
    if (slot == nullptr)
    {
      return false;
    }
    (m_logic->GetActions()->*m_action)(slot->playerId, *msg);
    return true;
  }

private:
  CKelServerLogic* m_logic;
  Action m_action;
};
