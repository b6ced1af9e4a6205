#pragma once

#include "Base/Strings/ky_string.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Data/Enums/Enumerations.h"

#include <cstdint>

// A computer player's chat line to the receiving player, with the race of
// the sender's slot.
//
// Wire form: race (int32), the text's length with its NUL (uint32) twice,
// then that many bytes: the characters and a NUL.
class CCmdChatMsg : public CommandImpl<CCmdChatMsg, CCommandExclMsg, kCmdChat>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdChatMsg@@";

  CCmdChatMsg() = default;
  CCmdChatMsg(const char* text, const LRaceCategory& race);

  // Reading takes the second length as the byte count; a count of 0 or one
  // beyond the message's end keeps the text and reads nothing more. The text
  // ends at its first NUL.
  void Serialize(CKyStream& stream) override;

  const ky_string& GetText() const noexcept { return m_text; }
  int32_t GetRaceId() const noexcept { return m_race; }
  // The race constant; the empty constant for an identifier the game data
  // lacks.
  LRaceCategory GetRace() const;

private:
  void SerializeText(CKyStream& stream);

  ky_string m_text;
  int32_t m_race = -1;
};
