#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// A player's stack takes a city: occupied is 1 when the player's race takes a
// city it never owned, 0 when the capture was refused to the stack's leader.
class CCmdOccupyCityMsg : public CommandImpl<CCmdOccupyCityMsg, CCommandExclMsg, kCmdOccupyCity>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdOccupyCityMsg@@";

  CCmdOccupyCityMsg() = default;
  CCmdOccupyCityMsg(CKelmoraID city, CKelmoraID player, uint8_t occupied);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetCity() const noexcept { return m_city; }
  CKelmoraID GetPlayer() const noexcept { return m_player; }
  bool IsOccupied() const noexcept { return m_occupied != 0; }

private:
  CKelmoraID m_city;
  CKelmoraID m_player;
  uint8_t m_occupied = 0;
};
