#include "Popups/Video/CFramedVideo.h"

#include "App/GameLog.h"
#include "App/Shell/CKelmora.h"
#include "Base/CKelmoraID.h"
#include "Base/Settings/CKelSettings.h"
#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"
#include "Engine/Video/CSmackMovie.h"
#include "Interface/CInterface.h"
#include "Interface/Controls/CButtonInterf.h"

#include <string>

namespace
{
void SetReplayState(CButtonInterf* replay, InterfaceState state)
{
  if (replay != nullptr)
  {
    replay->SetState(state);
    replay->Invalidate();
  }
}
}

std::string CFramedVideo::VideoPath(const char* name)
{
  std::string folder = CKelmora::GetInstance().GetSettings().GetFolder(CKelSettings::Briefing);
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
  {
    folder += '/';
  }
  return folder + name + ".smk";
}

CFramedVideo::CFramedVideo(CInterface& screen, const RECT& frame, CButtonInterf* replay, const char* name)
    : m_screen(screen), m_frame(frame), m_replay(replay)
{
  SetReplayState(m_replay, IS_DISABLED);
  if (name == nullptr || *name == '\0')
  {
    return;
  }
  const std::string path = VideoPath(name);
  auto movie = std::make_unique<CSmackMovie>(path.c_str());
  if (!movie->IsOpen())
  {
    WriteLog(("Missing briefing anim: " + path).c_str());
    return;
  }
  movie->DecodeFrame();
  m_movie = std::move(movie);
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
  {
    m_idleId = shell->AddIdleHandler(new CIdleHandlerTempl<CFramedVideo>(this, &CFramedVideo::OnIdle));
  }
}

CFramedVideo::~CFramedVideo()
{
  Stop();
}

void CFramedVideo::Stop()
{
  if (m_idleId == 0)
  {
    return;
  }
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
  {
    shell->RemoveIdleHandler(m_idleId);
  }
  m_idleId = 0;
}

bool CFramedVideo::IsPlaying() const
{
  return m_movie != nullptr && !m_movie->IsFinished();
}

void CFramedVideo::SetActive(bool active)
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  m_active = active && (!shell || shell->IsActive());
}

void CFramedVideo::Draw(IDisplay* display)
{
  if (m_movie != nullptr)
  {
    m_movie->Draw(display, m_frame, POINT{m_frame.left, m_frame.top});
  }
}

void CFramedVideo::Replay()
{
  if (m_movie == nullptr)
  {
    return;
  }
  SetReplayState(m_replay, IS_DISABLED);
  m_movie->Rewind();
  m_movie->DecodeFrame();
  m_screen.Invalidate();
}

bool CFramedVideo::OnIdle()
{
  // A clip that ended or is not shown waits for the replay button.
  if (!m_active || m_movie == nullptr)
  {
    return false;
  }
  if (!m_movie->IsFrameDue())
  {
    return true;
  }
  if (m_movie->IsFinished())
  {
    if (m_replay != nullptr && m_replay->GetState() == IS_DISABLED)
    {
      SetReplayState(m_replay, IS_NORMAL);
    }
    return false;
  }
  m_movie->NextFrame();
  m_movie->DecodeFrame();
  m_screen.Invalidate();
  return true;
}

ScenarioVideos FindScenarioVideos(const CKelmoraID& campaignId, const CKelmoraID& scenarioId)
{
  ScenarioVideos videos;
  SmartPtr<CampaignList> campaigns = GetCampaignList();
  const CKelCampaign* campaign = campaigns ? campaigns->Find(campaignId) : nullptr;
  if (campaign == nullptr)
  {
    return videos;
  }
  const auto entry = campaign->FindScenario(scenarioId);
  if (entry == campaign->End())
  {
    return videos;
  }
  videos.briefing = entry->briefing;
  videos.win = entry->win;
  videos.lose = entry->lose;
  return videos;
}
