#include "Popups/Ending/CEndScenarioInterf.h"

#include "App/Phases/CPhaseEndGame.h"
#include "Base/CKelmoraID.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Video/CFramedVideo.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Strategic/Texts/GameTextIds.h"

#include <string>

namespace
{
constexpr const char* kEndScenarioDialog = "DLG_END_WIN_LOSE";

const CScenarioInfo* EndScenarioInfo(const CPhaseEndGame* phase)
{
  return phase != nullptr ? GetScenarioInfo(phase->GetObjectMap()) : nullptr;
}

// The campaign's video for the result; none outside a campaign.
std::string EndScenarioVideo(const CPhaseEndGame* phase, bool won)
{
  if (phase == nullptr)
  {
    return {};
  }
  const CScenarioInfo* info = EndScenarioInfo(phase);
  const CKelmoraID campaign = info != nullptr ? info->GetCampaignId() : phase->GetCampaignId();
  const ScenarioVideos videos = FindScenarioVideos(campaign, phase->GetScenarioId());
  return won ? videos.win : videos.lose;
}

// The word of the result over the whole width, in the large letters.
std::string EndScenarioTitle(bool won)
{
  return std::string("\\fVLarge;\\hC;") + InterfText(CKelmoraID(won ? TextId::kVictory : TextId::kDefeat));
}
}

CEndScenarioInterf::CEndScenarioInterf(CPhaseEndGame* phase)
    : CFramedVideoScreen(
          kEndScenarioDialog, phase,
          SFramedVideoControls{"BTN_CLOSE", "BTN_REPLAY", "IMG_END_LOSE", "TXT_INFO", "BTN_UP", "BTN_DOWN"}),
      m_phase(phase), m_won(phase != nullptr && phase->IsLocalWinner())
{
  const CScenarioInfo* info = EndScenarioInfo(phase);
  if (const char* debriefing = info != nullptr ? info->GetDebriefing(m_won) : nullptr)
  {
    m_debriefing = debriefing;
  }
  // The debriefing stands centred under the result, as a closing word.
  Build((std::string("\\hC;") + m_debriefing).c_str(), EndScenarioVideo(phase, m_won));
  SetControlText(
      GetDialog(), "TXT_TITLE", EndScenarioTitle(m_won).c_str(),
      new CEraseBgHandlerTempl<CKelFullScreenInterf>(this, &CKelFullScreenInterf::EraseBackground));
}

void CEndScenarioInterf::GoOn()
{
  // The phase may replace this screen here: nothing of it is touched after.
  if (m_phase != nullptr)
  {
    m_phase->OnEndScreenClosed();
  }
}
