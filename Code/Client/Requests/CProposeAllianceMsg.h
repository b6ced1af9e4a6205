/*
 * Holds the other player of an alliance request and is the base of the messages that answer a
 * proposal or break an alliance.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: the sender proposes an alliance to another player.
class CProposeAllianceMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCProposeAllianceMsg@@";

  CProposeAllianceMsg() = default;
  explicit CProposeAllianceMsg(CKelmoraID player);

  // Derived messages override this; the inherited version would name them as a proposal.
  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetPlayer() const noexcept { return m_player; }

private:
  CKelmoraID m_player;
};
