/*
 * Answers with the verdict, the race and the free races, in that wire order.
 */
#include "Client/Lobby/CMenusAnsRaceMsg.h"

#include "Client/Messages/MsgFields.h"

// Races are stored as identifiers, which the getters turn back into constants.
CMenusAnsRaceMsg::CMenusAnsRaceMsg(uint8_t accepted, const LRaceCategory& race,
                                   const ky_vector<LRaceCategory>& freeRaces)
    : m_accepted(accepted), m_race(race.GetId()), m_freeRaces(RaceIdList(freeRaces))
{
}

const char* CMenusAnsRaceMsg::GetMsgName() const
{
  return kMsgName;
}

void CMenusAnsRaceMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_accepted, m_race, m_freeRaces);
}
