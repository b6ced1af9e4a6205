/*
 * Extends the alliance proposal by one answer byte; the player identifier comes from the base
 * class.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Requests/CProposeAllianceMsg.h"

#include <cstdint>

// Request: the answer to an alliance proposal.
class CAcceptAllianceMsg : public CProposeAllianceMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCAcceptAllianceMsg@@";

  CAcceptAllianceMsg() = default;
  CAcceptAllianceMsg(CKelmoraID player, uint8_t accepted);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  uint8_t GetAccepted() const noexcept { return m_accepted; }

private:
  // Kept as the byte received, not narrowed to 0 or 1.
  uint8_t m_accepted = 0;
};
