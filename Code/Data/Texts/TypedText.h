#pragma once

#include <cstdint>
#include <string_view>

// A text a player types that the game shows again in other controls: the
// filter of its edit box (Interface/Controls/EditFilter.h), the most
// characters the box takes and the widest text it takes, in pixels of the
// dialogs' normal font on one line (0: no limit but the characters). The
// content check measures, for every letter the filter lets through, the
// widest text the box takes that begins with as many of it as it can, in
// each control that shows the text: the limits are what the narrowest of
// them holds.
struct TypedText
{
  std::string_view name;
  std::int32_t filter = 0;
  std::int32_t length = 0;
  std::int32_t width = 0;

  // The typed text of that name, or null.
  static const TypedText* Find(std::string_view name);
};

namespace typedtext
{
// A hired leader's name: the stack, city, battle and encyclopedia boxes.
inline constexpr TypedText kLeaderName{"leader", 1, 18, 74};
// The lord's name: the diplomacy screen and the lords' messages.
inline constexpr TypedText kLordName{"lord", 1, 15, 0};
// A network player's name: the session's, the lobby's and the chat's
// player lists and the lobby's news.
inline constexpr TypedText kPlayerName{"player", 1, 15, 78};
// A saved game's name: the save and load lists.
inline constexpr TypedText kSaveName{"save", 6, 25, 220};
// A network game's name: the session list's line (the name padded to 20
// characters, the players and the password mark) and the lobby's title.
inline constexpr TypedText kGameName{"game", 1, 64, 204};
// A chat line: the lobby's and the chat's lines.
inline constexpr TypedText kChatLine{"chat", 2, 50, 168};
}
