#pragma once

#include "Network2/IKyNetSessEnum.h"
#include "Network2/Tcp/Wire/TcpBodies.h"

// A session found at the service's address, as its host described it.
// Counts leave the server player out.
class CNetDPlaySessEnum : public IKyNetSessEnum
{
public:
  explicit CNetDPlaySessEnum(TcpBodies::Description description) : m_description(std::move(description)) {}

  ky_string GetName() const override { return ky_string(m_description.name.c_str()); }
  int32_t GetPlayerCount() const override { return int32_t(m_description.players.size()) - 1; }
  int32_t GetMaxPlayers() const override { return int32_t(m_description.maxPlayers) - 1; }
  bool HasPassword() const override { return (m_description.flags & TcpBodies::kPasswordRequired) != 0; }
  // The client players; nothing for a session with a password.
  void EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const override;

  const GUID& GetApplication() const noexcept { return m_description.application; }
  bool IsJoinable() const noexcept;

private:
  TcpBodies::Description m_description;
};
