#pragma once

#include "Network2/CNetMsg.h"

#include <cstdint>

// Menu request: the maximum number of players of the session.
class CMenusMaxPlayerMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusMaxPlayerMsg@@";

  CMenusMaxPlayerMsg() = default;
  explicit CMenusMaxPlayerMsg(int32_t maxPlayers);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  int32_t GetMaxPlayers() const noexcept { return m_maxPlayers; }

private:
  int32_t m_maxPlayers = 0;
};
