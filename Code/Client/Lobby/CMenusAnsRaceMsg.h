#pragma once

#include "Client/Messages/MessageEnums.h"
#include "Network2/CNetMsg.h"
#include "Network2/NetMsgFields.h"

#include <cstdint>

// Answer to a race request: accepted or not, the race asked for and the races
// still free.
class CMenusAnsRaceMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusAnsRaceMsg@@";

  CMenusAnsRaceMsg() = default;
  CMenusAnsRaceMsg(uint8_t accepted, const LRaceCategory& race, const ky_vector<LRaceCategory>& freeRaces);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  uint8_t GetAccepted() const noexcept { return m_accepted; }
  // The constant of the game data; the empty constant for an identifier it lacks.
  LRaceCategory GetRace() const { return FindRaceCategory(m_race); }
  int32_t GetRaceId() const noexcept { return m_race; }
  // The races as constants of the game data, in order.
  ky_vector<LRaceCategory> GetFreeRaces() const { return RaceList(m_freeRaces); }
  const NetIntList& GetFreeRaceIds() const noexcept { return m_freeRaces; }

private:
  uint8_t m_accepted = 0;
  int32_t m_race = -1;
  NetIntList m_freeRaces;
};
