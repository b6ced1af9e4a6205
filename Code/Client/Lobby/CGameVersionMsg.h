/*
 * Wraps the version number that answers a version request.
 */
#pragma once

#include "Network2/CNetMsg.h"

#include <cstdint>

// Answer: the server's game version.
class CGameVersionMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCGameVersionMsg@@";

  // Starts at version 0, which a receiver sees until Serialize has run.
  CGameVersionMsg() = default;
  explicit CGameVersionMsg(int32_t version);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  int32_t GetVersion() const noexcept { return m_version; }

private:
  int32_t m_version = 0;
};
