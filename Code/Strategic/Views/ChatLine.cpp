#include "Strategic/Views/ChatLine.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Chat/CKelChatMsg.h"
#include "Client/Session/CKelClient.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"

bool SendChatLine(CPhaseGame& phase, const std::string& text)
{
  const CKelPlayer* local = FindObjectAs<CKelPlayer>(phase.GetObjectMap(), phase.GetPlayerId());
  const CScenarioInfo* info = GetScenarioInfo(phase.GetObjectMap());
  if (text.empty() || local == nullptr || local->GetRaceCategory() == nullptr || info == nullptr ||
      phase.GetClient() == nullptr)
    return false;
  ky_vector<LRaceCategory> to;
  for (const LRaceCategory& race : info->GetRaceOrder())
    if (race.GetId() != local->GetRaceCategory()->GetId())
      to.push_back(race);
  CKelChatMsg message(to, *local->GetRaceCategory(), phase.GetClient()->GetNetworkId(), text.c_str(),
                      local->GetName());
  phase.SendToServer(message);
  return true;
}
