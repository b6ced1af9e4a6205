#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Session: the receiver's game starts; first is 1 at turn 0 and 0 when it
// enters a running game.
class CStartScenarioMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStartScenarioMsg@@";

  CStartScenarioMsg() = default;
  CStartScenarioMsg(CKelmoraID scenario, CKelmoraID player, uint8_t first);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetScenario() const noexcept { return m_scenario; }
  CKelmoraID GetPlayer() const noexcept { return m_player; }
  uint8_t GetFirst() const noexcept { return m_first; }

private:
  CKelmoraID m_scenario;
  CKelmoraID m_player;
  uint8_t m_first = 0;
};
