/*
 * Holds the two players involved when a spy is caught, set by the constructor or filled by
 * Serialize.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

// A player's spy was caught by the player it spied on.
class CCmdDiscoverSpyMsg : public CommandImpl<CCmdDiscoverSpyMsg, CCommandExclMsg, kCmdDiscoverSpy>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdDiscoverSpyMsg@@";

  CCmdDiscoverSpyMsg() = default;
  // Both parameters have the same type, so a swapped call compiles and accuses the wrong player.
  CCmdDiscoverSpyMsg(CKelmoraID spying, CKelmoraID spied);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetSpyingPlayer() const noexcept { return m_spying; }
  CKelmoraID GetSpiedPlayer() const noexcept { return m_spied; }

private:
  CKelmoraID m_spying;
  CKelmoraID m_spied;
};
