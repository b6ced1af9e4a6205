#include "SkirmishStart.h"

#include "SampleGlobals.h"
#include "TestPaths.h"

#include "App/Phases/CPhaseEndGame.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "App/Startup/LoadSettings.h"
#include "App/Video/CScenEndAnim.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Lobby/CNextScenarioMsg.h"
#include "Client/Session/CKelClient.h"
#include "Data/Campaigns/CampaignList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{
// The sample skirmish whose host counts the ways out of the end of a
// scenario: back to the menus, or the request of the next scenario (kept
// from the server).
class CEndCountingSkirmish : public zvtest::CSkirmishStart
{
public:
  using CSkirmishStart::CSkirmishStart;
  void ReturnToMenus() override { ++returnsToMenus; }
  bool SendToServer(CNetMsg& message) override
  {
    if (std::strcmp(message.GetMsgName(), CNextScenarioMsg::kMsgName) == 0)
    {
      ++nextScenarioRequests;
      return true;
    }
    return CSkirmishStart::SendToServer(message);
  }

  int returnsToMenus = 0;
  int nextScenarioRequests = 0;
};

enum class Way
{
  kMenus,
  kNextScenario,
  kConclusion // the campaign's conclusion plays, then the menus
};

struct SEndCase
{
  const char* name;
  bool localWins;
  const char* campaign; // null: no campaign id
  bool last;
  Way expected;
};

const SEndCase kEndCases[] = {
    {"a lost campaign scenario", false, "C000CC0002", false, Way::kMenus},
    {"a won scenario outside any campaign", true, nullptr, false, Way::kMenus},
    {"a won scenario of a campaign the list lacks", true, "C000CC0099", false, Way::kMenus},
    {"the won last scenario of a campaign", true, "C000CC0002", true, Way::kConclusion},
    {"the lost last scenario of a campaign", false, "C000CC0002", true, Way::kMenus},
    {"a won campaign scenario with a next one", true, "C000CC0002", false, Way::kNextScenario},
};

class PhaseEndGameTest : public testing::TestWithParam<SEndCase>
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(zvtest::LoadSampleGlobals(0).code, 0);
    if (!GetCampaignList())
    {
      static SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
      ASSERT_TRUE(
          LoadCampaignList((zvtest::RootDir() / "Campaign").string().c_str(), environment.Get()).success);
    }
    m_game =
        std::make_unique<CEndCountingSkirmish>(m_dir.Path().string(), [](CKelClient* client, bool newGame)
                                               { return new CPhaseGame(client, newGame); });
    ASSERT_TRUE(m_game->Start(true));
    // The installation's folders: the campaigns' conclusions are videos.
    ASSERT_TRUE(LoadSettings(CKelmora::GetInstance().GetSettings(), (zvtest::RootDir() / "EXE/").string()));
  }

  void TearDown() override
  {
    m_game.reset();
    CKelmora::Destroy();
  }

  zvtest::TempDir m_dir;
  std::unique_ptr<CEndCountingSkirmish> m_game;
};

TEST_P(PhaseEndGameTest, LeavingTheEndScreenTakesTheWayOfTheResult)
{
  const SEndCase& c = GetParam();
  CKelClient* client = m_game->GetClient();
  const CKelmoraID own = client->GetOwnPlayerId();
  ASSERT_TRUE(own.IsValid());
  const CKelmoraID other("S101PL0099");
  const CCmdScenarioEndMsg end(CKelmoraID("S102SC0001"),
                               c.campaign != nullptr ? CKelmoraID(c.campaign) : CKelmoraID(),
                               c.localWins ? own : other, c.last ? 1 : 0);
  CPhaseEndGame phase(client, end);
  EXPECT_EQ(phase.IsLocalWinner(), c.localWins) << c.name;
  EXPECT_EQ(phase.IsLastScenario(), c.last) << c.name;

  phase.OnEndScreenClosed();

  EXPECT_EQ(m_game->returnsToMenus, c.expected == Way::kMenus ? 1 : 0) << c.name;
  EXPECT_EQ(m_game->nextScenarioRequests, c.expected == Way::kNextScenario ? 1 : 0) << c.name;
  EXPECT_EQ(phase.GetFinalVideo() != nullptr, c.expected == Way::kConclusion) << c.name;
  if (c.expected != Way::kConclusion)
    return;
  // The campaign's own conclusion, from the video folder; its end (played
  // out or skipped) leads back to the menus, once.
  CScenEndAnim* video = phase.GetFinalVideo();
  EXPECT_TRUE(video->IsOpen()) << c.name;
  EXPECT_EQ(phase.GetCurrentScreen(), nullptr) << c.name;
  EXPECT_EQ(video->OnKey(27, 0), 1) << c.name;
  EXPECT_TRUE(video->HasEnded()) << c.name;
  video->OnAnimEnd();
  EXPECT_EQ(m_game->returnsToMenus, 1) << c.name;
  video->OnAnimEnd();
  phase.OnEndScreenClosed();
  EXPECT_EQ(m_game->returnsToMenus, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Endings, PhaseEndGameTest, testing::ValuesIn(kEndCases));
}
