/*
 * Starts a single-play game by sending the race, lord and start messages, in that order, to a
 * server launched through the harness. Start drives the exchange, while CreateGamePhase supplies
 * the client's game phase from m_maker and remembers it for GetGamePhase.
 */
#include "SkirmishStart.h"

#include "TestPaths.h"

#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Session/CKelClient.h"
#include "Data/Enums/Enumerations.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <filesystem>

namespace zvtest
{
namespace
{
const CKelmoraID kSkirmishCampaign("C000CC0001");
}

CSkirmishStart::CSkirmishStart(const std::string& saves, PhaseMaker maker, const std::string& scenarioFile)
    : m_file(scenarioFile.empty() ? SampleFile() : scenarioFile), m_maker(std::move(maker))
{
  // Built in the body because m_environment is declared before m_file: in the initializer list it
  // would read a path not yet set.
  m_environment =
      std::make_unique<CTestServerEnvironment>(std::filesystem::path(m_file).parent_path().string(), saves);
}

CSkirmishStart::~CSkirmishStart() = default;

std::string CSkirmishStart::SampleFile()
{
  return (RootDir() / "Exports" / "emberfall.sg").string();
}

bool CSkirmishStart::Start(bool wait)
{
  if (!CGameHarness::Start(
          new CKelServerBuilderFull(m_file.c_str(), kSkirmishCampaign, 1, true, false, false, 1)))
    return false;
  // As in the game, the commands wait until the game phase lets them run.
  GetClient()->SetCommandsEnabled(false);
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  // With wait, the race answer must arrive before the lord is sent; without it, the messages go
  // out back to back.
  if (!SendToServer(race) || (wait && !WaitFor(CMenusAnsRaceMsg::kMsgName)))
    return false;
  CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
  CMenusReqStartGameMsg start;
  return SendToServer(lord) && SendToServer(start) && (!wait || WaitFor(CStartScenarioMsg::kMsgName));
}

CPhase* CSkirmishStart::CreateGamePhase(CKelClient* client, uint8_t first)
{
  // An empty maker falls back to the harness's own phase.
  m_phase = m_maker ? m_maker(client, first != 0) : CGameHarness::CreateGamePhase(client, first);
  return m_phase;
}
}
