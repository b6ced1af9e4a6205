#pragma once

#include "Network2/CNetMsgMapEntry_template.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Logic/CKelServerLogic.h"

// The server's entry for one request: the sender's player slot gives the
// acting player, and the request's handler unpacks its fields into the
// arguments of the facade's action. A sender without a slot is ignored
// (false); otherwise the entry answers true whatever the action did.
template <class Msg> class CRequestEntry : public CNetMsgMapEntry_template<Msg>
{
public:
  using Action = bool (*)(CServerActions& actions, const CKelmoraID& player, const Msg& request);

  CRequestEntry(CKelServerLogic* logic, Action action) noexcept : m_logic(logic), m_action(action) {}

  bool OnMsg(const Msg* msg, uint32_t sender) override
  {
    const PlayerSlot* slot = m_logic->FindSlotByClient(sender);
    if (slot == nullptr)
    {
      return false;
    }
    const CKelmoraID player = slot->playerId;
    m_action(*m_logic->GetActions(), player, *msg);
    return true;
  }

private:
  CKelServerLogic* m_logic;
  Action m_action;
};
