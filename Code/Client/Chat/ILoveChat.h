#pragma once

class LRaceCategory;

// Told about every chat line that reaches the client (race null when the
// sender has none of the named races).
class ILoveChat
{
public:
  virtual ~ILoveChat() = default;
  virtual void OnChat(const LRaceCategory* race, const char* text) = 0;
};
