#pragma once

#include "Network2/CNetMsgMapEntry_template.h"

// The entry that calls a member function of its owner (not owned) with the
// decoded message and the sender's player identifier.
template <class Msg, class Owner> class CNetMsgMapEntry_member : public CNetMsgMapEntry_template<Msg>
{
public:
  using Handler = bool (Owner::*)(const Msg* msg, uint32_t sender);

  CNetMsgMapEntry_member(Owner* owner, Handler handler) noexcept : m_owner(owner), m_handler(handler) {}

  bool OnMsg(const Msg* msg, uint32_t sender) override
  {
    return m_owner && m_handler ? (m_owner->*m_handler)(msg, sender) : false;
  }

private:
  Owner* m_owner;
  Handler m_handler;
};
