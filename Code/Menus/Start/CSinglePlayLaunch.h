#pragma once

#include "Data/Enums/Enumerations.h"
#include "Network2/CNetMsgMap.h"

#include <cstdint>
#include <functional>
#include <string>

class CMenusAnsInfoMsg;
class CMenusAnsRaceMsg;
class CNetMsg;
class CNetMsgDispatcher;

// The lobby talk of a game started from the menus, once the server runs and
// the local player is in the session: for a new game the difficulty, then
// the question for the scenario's information; on the answer the race, when
// the scenario offers it; on a granted race the lord and the start (a saved
// game hosted for a network lobby stops at the granted race). Each question
// waits for its answer; the outcome is reported once.
class CSinglePlayLaunch
{
public:
  enum class Outcome
  {
    Started,    // the start was asked for: the client may come
    Refused,    // the scenario lacks the race, or the server refused it
    SendFailed, // a message could not leave
  };
  using Sender = std::function<bool(CNetMsg& message)>;
  using Ended = std::function<void(Outcome outcome)>;

  struct Lord
  {
    LRaceCategory race;
    int lord = 0;     // 0 warrior, 1 mage, 2 diplomat
    int portrait = 0; // 0..3
    std::string name; // as typed
  };

  CSinglePlayLaunch(CNetMsgDispatcher* dispatcher, Sender send, Lord lord, Ended ended);
  CSinglePlayLaunch(const CSinglePlayLaunch&) = delete;
  CSinglePlayLaunch& operator=(const CSinglePlayLaunch&) = delete;

  // Sends the difficulty of the index (0 easy .. 3 very hard) and the
  // question for the information; false (and reported) when a send fails.
  bool Begin(int difficulty);
  // A saved game: the question for the information only, the difficulty
  // being the saved one; without lordAndStart a granted race ends the talk.
  bool BeginSaved(bool lordAndStart);
  bool HasEnded() const { return m_ended == nullptr; }

  static const LLordCategory& LordOf(int index);
  static const LDifficultyLevel& DifficultyOf(int index);

private:
  bool OnInfo(const CMenusAnsInfoMsg* answer, std::uint32_t sender);
  bool OnRace(const CMenusAnsRaceMsg* answer, std::uint32_t sender);
  bool Send(CNetMsg& message);
  void End(Outcome outcome);

  CNetMsgMap m_map;
  Sender m_send;
  Lord m_lord;
  Ended m_ended;
  bool m_askedRace = false;
  bool m_lordAndStart = true;
};
