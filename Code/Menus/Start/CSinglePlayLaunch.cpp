/*
 * Drives the lobby talk as a small state machine fed by two message handlers. Begin or BeginSaved
 * sends the first question, OnInfo answers it by asking for the race, and OnRace either ends there
 * or sends the lord and the start. Messages leave through Send, which itself ends the talk on a
 * failure. A set m_ended means the talk still runs, and both handlers drop what arrives after it
 * is cleared.
 */
#include "Menus/Start/CSinglePlayLaunch.h"

#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusDiffLevelMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Network2/CNetMsgMapEntry_member.h"

#include <algorithm>

CSinglePlayLaunch::CSinglePlayLaunch(CNetMsgDispatcher* dispatcher, Sender send, Lord lord, Ended ended)
    : m_map(dispatcher), m_send(std::move(send)), m_lord(std::move(lord)), m_ended(std::move(ended))
{
  m_map.AddEntry(
      new CNetMsgMapEntry_member<CMenusAnsInfoMsg, CSinglePlayLaunch>(this, &CSinglePlayLaunch::OnInfo));
  m_map.AddEntry(
      new CNetMsgMapEntry_member<CMenusAnsRaceMsg, CSinglePlayLaunch>(this, &CSinglePlayLaunch::OnRace));
}

const LLordCategory& CSinglePlayLaunch::LordOf(int index)
{
  const LLordCategory* const lords[] = {&LLordCategory::L_WARRIOR, &LLordCategory::L_MAGE,
                                        &LLordCategory::L_DIPLOMAT};
  // An index outside the table falls back to the first entry: 3 or -1 gives the warrior.
  return *lords[index >= 0 && index < 3 ? index : 0];
}

const LDifficultyLevel& CSinglePlayLaunch::DifficultyOf(int index)
{
  const LDifficultyLevel* const levels[] = {&LDifficultyLevel::L_EASY, &LDifficultyLevel::L_AVERAGE,
                                            &LDifficultyLevel::L_HARD, &LDifficultyLevel::L_VERY_HARD};
  return *levels[index >= 0 && index < 4 ? index : 0];
}

bool CSinglePlayLaunch::Begin(int difficulty)
{
  CMenusDiffLevelMsg level(DifficultyOf(difficulty));
  CMenusReqInfoMsg info;
  // A failed first send skips the second, so the failure is reported once.
  return Send(level) && Send(info);
}

bool CSinglePlayLaunch::BeginSaved(bool lordAndStart)
{
  m_lordAndStart = lordAndStart;
  CMenusReqInfoMsg info;
  return Send(info);
}

bool CSinglePlayLaunch::Send(CNetMsg& message)
{
  // A launch made without a sender counts as a failed send.
  if (m_send && m_send(message))
    return true;
  End(Outcome::SendFailed);
  return false;
}

void CSinglePlayLaunch::End(Outcome outcome)
{
  // The callback is taken out before it runs, so HasEnded already holds inside it and a second End
  // does nothing. The explicit null is needed because a moved-from std::function has no guaranteed
  // state.
  Ended ended = std::move(m_ended);
  m_ended = nullptr;
  if (ended)
    ended(outcome);
}

bool CSinglePlayLaunch::OnInfo(const CMenusAnsInfoMsg* answer, std::uint32_t)
{
  // Only the first answer counts; later ones belong to no question of ours.
  if (HasEnded() || m_askedRace)
    return true;
  const ky_vector<LRaceCategory> races = answer->GetFreeRaces();
  if (std::find(races.begin(), races.end(), m_lord.race) == races.end())
  {
    End(Outcome::Refused);
    return true;
  }
  // Set before the send, so that an answer arriving while Send still runs is not dropped by
  // OnRace.
  m_askedRace = true;
  CMenusReqRaceMsg race(m_lord.race);
  Send(race);
  return true;
}

bool CSinglePlayLaunch::OnRace(const CMenusAnsRaceMsg* answer, std::uint32_t)
{
  if (HasEnded() || !m_askedRace)
    return true;
  if (answer->GetAccepted() == 0)
  {
    End(Outcome::Refused);
    return true;
  }
  if (!m_lordAndStart)
  {
    End(Outcome::Started);
    return true;
  }
  CMenusReqLordMsg lord(LordOf(m_lord.lord), m_lord.portrait, m_lord.name.c_str());
  CMenusReqStartGameMsg start;
  // Started is reported only when both messages left; otherwise Send has already reported
  // SendFailed.
  if (Send(lord) && Send(start))
    End(Outcome::Started);
  return true;
}
