/*
 * Pairs a player identifier with the name it plays under.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/easy_string.h"
#include "Network2/CNetMsg.h"

// Session: a client started its game with its slot's player.
class CJoinGameMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCJoinGameMsg@@";

  CJoinGameMsg() = default;
  CJoinGameMsg(CKelmoraID player, const char* name);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetPlayer() const noexcept { return m_player; }
  // Points into m_name, so the text must be copied if it is needed after the message is gone.
  const char* GetName() const noexcept { return m_name.c_str(); }

private:
  CKelmoraID m_player;
  easy_string m_name;
};
