#include "App/Phases/CPhaseEndGame.h"

#include "App/Screens/ScreenMakers.h"
#include "App/Shell/CKelmora.h"
#include "App/Video/CScenEndAnim.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/IKelClientHost.h"
#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"

CPhaseEndGame::CPhaseEndGame(CKelClient* client, const CCmdScenarioEndMsg& end)
    : CPhase(client), m_scenario(end.GetScenario()), m_campaign(end.GetCampaign()), m_winner(end.GetWinner()),
      m_last(end.IsLast())
{
  CKelmora::GetInstance().SetInterfPalette();
  ShowScreen(ScreenKind::kEndScenario);
}

CPhaseEndGame::~CPhaseEndGame()
{
  // The client goes with this phase, and the screen listens to it: the
  // screen must not outlive it on the delete-later list.
  if (m_screen)
  {
    if (CInterfManager* interfaces = CInterfManager::Find())
      interfaces->HideInterface(m_screen.get());
    m_screen.reset();
  }
  m_finalVideo.reset();
}

bool CPhaseEndGame::IsLocalWinner() const
{
  return CKelmoraID::Equal(&m_winner, GetPlayerId());
}

void CPhaseEndGame::OnEndScreenClosed()
{
  const SmartPtr<CampaignList> campaigns = GetCampaignList();
  const CKelCampaign* campaign = m_campaign.IsValid() && campaigns ? campaigns->Find(m_campaign) : nullptr;
  if (!IsLocalWinner() || campaign == nullptr)
  {
    ReturnToMenus();
    return;
  }
  if (m_last)
  {
    PlayFinalVideo(campaign->GetConclusion());
    return;
  }
  if (ScreenMakers::Has(ScreenKind::kCarryOver))
    ShowScreen(ScreenKind::kCarryOver);
  else
    GoToNextScenario(nullptr, NetIdSet());
}

void CPhaseEndGame::ReturnToMenus()
{
  // The application's way back, through the client's host.
  if (GetClient() != nullptr)
    GetClient()->GetHost()->ReturnToMenus();
}

void CPhaseEndGame::PlayFinalVideo(const char* name)
{
  if (m_finalVideo)
    return;
  SetScreen(nullptr);
  m_finalVideo = std::make_unique<CScenEndAnim>(name, [this] { ReturnToMenus(); });
  // A conclusion that does not open ends at once: straight back to the menus.
  if (!m_finalVideo->IsOpen())
    m_finalVideo->OnAnimEnd();
}

void CPhaseEndGame::GoToNextScenario(const CKelmoraID* leader, const NetIdSet& items)
{
  if (GetClient() != nullptr)
    GetClient()->RequestNextScenario(leader, items);
  ShowScreen(ScreenKind::kWait);
}

void CPhaseEndGame::ShowScreen(ScreenKind screen)
{
  SetScreen(nullptr);
  SetScreen(ScreenMakers::Make(screen, *this));
}

void CPhaseEndGame::SetScreen(CInterface* screen)
{
  CInterfManager* interfaces = CInterfManager::Find();
  if (m_screen)
  {
    if (interfaces != nullptr)
      interfaces->HideInterface(m_screen.get());
    // The old screen is usually the one whose button asked for the next.
    DeleteLater(m_screen.release());
  }
  m_screen.reset(screen);
  if (m_screen && interfaces != nullptr)
    interfaces->ShowInterface(m_screen.get());
}
