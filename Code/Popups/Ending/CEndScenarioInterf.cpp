#include "Popups/Ending/CEndScenarioInterf.h"

#include "App/Phases/CPhaseEndGame.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Video/CFramedVideo.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Sound/CKelMusic.h"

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
}

CEndScenarioInterf::CEndScenarioInterf(CPhaseEndGame* phase)
    : CKelFullScreenInterf(kEndScenarioDialog, phase), m_phase(phase),
      m_won(phase != nullptr && phase->IsLocalWinner())
{
  if (SmartPtr<CKelMusic> music = CKelMusic::Get())
  {
    music->Stop();
  }
  CDialogInterf* dialog = GetDialog();
  const CScenarioInfo* info = EndScenarioInfo(phase);
  if (const char* debriefing = info != nullptr ? info->GetDebriefing(m_won) : nullptr)
  {
    m_debriefing = debriefing;
  }
  m_text = ReplaceByScrollText(
      dialog, "TXT_INFO", "BTN_UP", "BTN_DOWN", m_debriefing.c_str(),
      new CEraseBgHandlerTempl<CKelFullScreenInterf>(this, &CKelFullScreenInterf::EraseBackground));
  RECT frame{0, 0, 0, 0};
  if (CInterface* picture = dialog != nullptr ? dialog->FindControl("IMG_END_LOSE") : nullptr)
  {
    frame = picture->GetRect();
    dialog->DeleteControl("IMG_END_LOSE");
  }
  BindButton(dialog, "BTN_CLOSE", kEndScenarioDialog,
             new CButtonIntHandlerTempl<CEndScenarioInterf>(this, &CEndScenarioInterf::OnClose), kEnterKey);
  CButtonInterf* replay = BindButton(
      dialog, "BTN_REPLAY", kEndScenarioDialog,
      new CButtonIntHandlerTempl<CEndScenarioInterf>(this, &CEndScenarioInterf::OnReplay), kSpaceKey);
  m_video = std::make_unique<CFramedVideo>(*this, frame, replay, EndScenarioVideo(phase, m_won).c_str());
}

CEndScenarioInterf::~CEndScenarioInterf() = default;

void CEndScenarioInterf::Draw(IDisplay* display)
{
  CKelFullScreenInterf::Draw(display);
  m_video->Draw(display);
}

int CEndScenarioInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  const int handled = CKelFullScreenInterf::OnKey(key, keyData);
  if (key == kEscapeKey)
  {
    OnClose();
    return 1;
  }
  return handled;
}

void CEndScenarioInterf::OnActivate(bool active, bool byApplication)
{
  CKelFullScreenInterf::OnActivate(active, byApplication);
  m_video->SetActive(active);
}

void CEndScenarioInterf::OnReplay()
{
  m_video->Replay();
}

void CEndScenarioInterf::OnClose()
{
  if (CButtonInterf* button = GetDialog() != nullptr
                                  ? dynamic_cast<CButtonInterf*>(GetDialog()->FindControl("BTN_CLOSE"))
                                  : nullptr)
  {
    button->SetState(IS_NORMAL);
  }
  m_video->Stop();
  // The phase may replace this screen here: nothing of it is touched after.
  if (m_phase != nullptr)
  {
    m_phase->OnEndScreenClosed();
  }
}
