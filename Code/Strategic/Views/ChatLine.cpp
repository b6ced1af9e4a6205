/*
 * Turns a line the local player typed into a message for the server and works out which races it
 * may go to. The short form of SendChatLine takes its recipients from OtherRaces and passes them
 * to the long form, which checks the text, the player and the client.
 */
#include "Strategic/Views/ChatLine.h"

#include "Client/Chat/CKelChatMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CPhase.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"

namespace
{
const CKelPlayer* ChatLineLocalPlayer(const CPhase& phase)
{
  return FindObjectAs<CKelPlayer>(phase.GetObjectMap(), phase.GetPlayerId());
}
}

ky_vector<LRaceCategory> OtherRaces(const CPhase& phase)
{
  ky_vector<LRaceCategory> races;
  const CKelPlayer* local = ChatLineLocalPlayer(phase);
  const CScenarioInfo* info = GetScenarioInfo(phase.GetObjectMap());
  if (local == nullptr || local->GetRaceCategory() == nullptr || info == nullptr)
    return races;
  for (const LRaceCategory& race : info->GetRaceOrder())
    if (race.GetId() != local->GetRaceCategory()->GetId())
      races.push_back(race);
  return races;
}

bool SendChatLine(const CPhase& phase, const std::string& text, const ky_vector<LRaceCategory>& to)
{
  const CKelPlayer* local = ChatLineLocalPlayer(phase);
  if (text.empty() || local == nullptr || local->GetRaceCategory() == nullptr || phase.GetClient() == nullptr)
    return false;
  CKelChatMsg message(to, *local->GetRaceCategory(), phase.GetClient()->GetNetworkId(), text.c_str(),
                      local->GetName());
  phase.SendToServer(message);
  return true;
}

bool SendChatLine(const CPhase& phase, const std::string& text)
{
  // Without a scenario OtherRaces gives an empty list, which the long form does not refuse, so the
  // missing scenario is caught here.
  if (GetScenarioInfo(phase.GetObjectMap()) == nullptr)
    return false;
  return SendChatLine(phase, text, OtherRaces(phase));
}
