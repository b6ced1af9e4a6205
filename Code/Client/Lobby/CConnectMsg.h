/*
 * Holds a single client number for the session's messages.
 */
#pragma once

#include "Network2/CNetMsg.h"

#include <cstdint>

// Session: a client got its first slot.
class CConnectMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCConnectMsg@@";

  // The client stays 0 until Serialize runs; no setter can change it.
  CConnectMsg() = default;
  explicit CConnectMsg(uint32_t client);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  uint32_t GetClient() const noexcept { return m_client; }

private:
  uint32_t m_client = 0;
};
