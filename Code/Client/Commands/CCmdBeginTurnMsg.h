/*
 * Announces whose turn begins; the player identifier is the only field it adds to the base
 * command.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"

// A player's turn begins.
class CCmdBeginTurnMsg : public CommandImpl<CCmdBeginTurnMsg, CCommandMsg, kCmdBeginTurn>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdBeginTurnMsg@@";

  // For the receiving side: the player is unset until Serialize reads it.
  CCmdBeginTurnMsg() = default;
  CCmdBeginTurnMsg(CKelmoraID player);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetPlayer() const noexcept { return m_player; }

private:
  CKelmoraID m_player;
};
