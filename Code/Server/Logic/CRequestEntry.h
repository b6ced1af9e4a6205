#pragma once

#include "Network2/CNetMsgMapEntry_template.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Logic/CRequestGuard.h"

// The server's entry for one request: the sender's player slot gives the
// acting player; the request's check (when it has one) must pass, else the
// action's refusal line is written and nothing happens; then the request's
// handler unpacks its fields into the arguments of the facade's action. A
// refused request (by its check or by its action) answers its sender with a
// refresh of the objects the check asked about. A sender without a slot is
// ignored (false); otherwise the entry answers true whatever the action
// did. A request cut short is dropped unread.
template <class Msg> class CRequestEntry : public CNetMsgMapEntry_template<Msg>
{
public:
  using Action = bool (*)(CServerActions& actions, const CKelmoraID& player, const Msg& request);
  using Check = bool (*)(const CRequestGuard& guard, const Msg& request);

  CRequestEntry(CKelServerLogic* logic, Action action, const char* name = nullptr,
                Check check = nullptr) noexcept
      : m_logic(logic), m_action(action), m_name(name), m_check(check)
  {
  }

  bool OnMsg(const Msg* msg, uint32_t sender) override
  {
    const PlayerSlot* slot = m_logic->FindSlotByClient(sender);
    if (slot == nullptr)
    {
      return false;
    }
    const CKelmoraID player = slot->playerId;
    const CRequestGuard guard(m_logic, player);
    bool done = false;
    if (m_check != nullptr && !m_check(guard, *msg))
    {
      CRequestGuard::Refuse(m_name);
    }
    else
    {
      done = m_action(*m_logic->GetActions(), player, *msg);
    }
    // The sender may already show the change on its own copy: it gets the
    // server's state of what the request named back.
    if (!done && !guard.GetNamed().IsEmpty())
    {
      m_logic->SendRefresh(guard.GetNamed(), sender);
    }
    return true;
  }

protected:
  // A client's request must hold every field it names.
  bool AcceptsShortBody() const override { return false; }

private:
  CKelServerLogic* m_logic;
  Action m_action;
  const char* m_name;
  Check m_check;
};
