#pragma once

#include "Network2/impl/CNetSinglePlayer.h"

// What the loopback's client and server endpoints share: they own one
// CNetSinglePlayer and hand the common player operations to it.
template <class Interface> class CNetSingleEndpoint : public Interface
{
public:
  ky_string GetName() const override { return m_player.GetName(); }
  uint32_t GetId() const override { return m_player.GetId(); }
  IKyNetSession* GetSession() const override { return m_player.GetSession(); }
  int32_t GetMessageCount() const override { return m_player.GetMessageCount(); }
  bool SendMessage(uint32_t to, const void* buffer) override { return m_player.SendMessage(to, buffer); }
  int32_t ReceiveMessage(uint32_t& sender, void* buffer) override
  {
    return m_player.ReceiveMessage(sender, buffer);
  }
  void SetSystemHandler(IKyNetSystem* handler) override { m_player.SetSystemHandler(handler); }
  void SetTrafficHandler(IKyNetTraffic* handler) override { m_player.SetTrafficHandler(handler); }

  CNetSinglePlayer& Player() noexcept { return m_player; }

protected:
  CNetSingleEndpoint(CNetSingleSession* session, SmartPtr<CCriticalSection> lock, uint32_t id,
                     const char* name, IKyNetSystem* system, IKyNetReception* reception)
      : m_player(session, std::move(lock), id, name, system, reception)
  {
  }

  CNetSinglePlayer m_player;
};
