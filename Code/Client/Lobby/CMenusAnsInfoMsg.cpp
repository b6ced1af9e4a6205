/*
 * Packs the session's settings into plain values and serializes them as nine fields after the base
 * part.
 */
#include "Client/Lobby/CMenusAnsInfoMsg.h"

#include "Client/Messages/MsgFields.h"

// Races and difficulty are reduced to their identifiers here; the getters look the constants up
// again in the game data.
CMenusAnsInfoMsg::CMenusAnsInfoMsg(const ky_vector<LRaceCategory>& freeRaces, const char* scenarioName,
                                   const char* description, const LDifficultyLevel& difficulty, int32_t gold,
                                   int32_t mana, int32_t turn, int32_t maxPlayers, uint8_t hostStarted)
    : m_freeRaces(RaceIdList(freeRaces)), m_scenarioName(scenarioName), m_description(description),
      m_difficulty(difficulty.GetId()), m_gold(gold), m_mana(mana), m_turn(turn), m_maxPlayers(maxPlayers),
      m_hostStarted(hostStarted)
{
}

const char* CMenusAnsInfoMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusAnsInfoMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // Reordering these fields changes the wire format.
  SerializeFields(stream, m_freeRaces, m_scenarioName, m_description, m_difficulty, m_gold, m_mana, m_turn,
                  m_maxPlayers, m_hostStarted);
}
