/*
 * Names the client to be removed from the session by its number.
 */
#pragma once

#include "Network2/CNetMsg.h"

#include <cstdint>

// Menu request: a client is removed from the session.
class CReqKickOutPlayerMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCReqKickOutPlayerMsg@@";

  // Client 0 is the starting value, kept until Serialize runs.
  CReqKickOutPlayerMsg() = default;
  explicit CReqKickOutPlayerMsg(uint32_t client);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  uint32_t GetClient() const noexcept { return m_client; }

private:
  uint32_t m_client = 0;
};
