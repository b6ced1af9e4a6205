#pragma once

#include "Network2/IKyNetPlayer.h"

#include <utility>

// What the client and server endpoints of a transport share: they own one
// player object of the transport and hand the common player operations to
// it.
template <class Interface, class Player> class CNetPlayerEndpoint : public Interface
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

  Player& GetPlayer() noexcept { return m_player; }

protected:
  template <class... Args> explicit CNetPlayerEndpoint(Args&&... args) : m_player(std::forward<Args>(args)...)
  {
  }

  Player m_player;
};
