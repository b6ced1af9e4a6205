#pragma once

#include "Client/Messages/MessageEnums.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Menu request: the sender takes the player slot of a race.
class CMenusReqRaceMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusReqRaceMsg@@";

  CMenusReqRaceMsg() = default;
  explicit CMenusReqRaceMsg(const LRaceCategory& race);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  // The constant of the game data; the empty constant for an identifier it lacks.
  LRaceCategory GetRace() const { return FindRaceCategory(m_race); }
  int32_t GetRaceId() const noexcept { return m_race; }

private:
  int32_t m_race = -1;
};
