/*
 * Carries out what the menu phase decides, either by putting a new screen on the interface manager
 * or by passing the request to the application. Every new screen goes through Replace, which hides
 * the old one and puts it on the retired list instead of deleting it, so a screen may ask for its
 * own replacement from inside a member. The shell's idle handler empties that list, and the
 * destructor does so a last time. A menu's background travels separately, through
 * m_pendingBackground, which has to be set before the menu is built.
 */
#include "Menus/Phase/CMenuScreens.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Interface/CInterfManager.h"
#include "Menus/Phase/CMenuVideos.h"
#include "Menus/Phase/CSkirmishFilter.h"
#include "Menus/Phase/IMenuApp.h"
#include "Menus/Screens/CMenuBox.h"
#include "Menus/Screens/CMenuButtons.h"
#include "Menus/Screens/CMenuFullScreenAnim.h"
#include "Menus/Screens/CMenuLoadCampaign.h"
#include "Menus/Screens/CMenuLoadSkirmishMulti.h"
#include "Menus/Screens/CMenuLoadSkirmishSingle.h"
#include "Menus/Screens/CMenuLobby.h"
#include "Menus/Screens/CMenuLobbyHost.h"
#include "Menus/Screens/CMenuLobbyJoin.h"
#include "Menus/Screens/CMenuLord.h"
#include "Menus/Screens/CMenuMain.h"
#include "Menus/Screens/CMenuMulti.h"
#include "Menus/Screens/CMenuNewSkirmishMulti.h"
#include "Menus/Screens/CMenuNewSkirmishMultiLobby.h"
#include "Menus/Screens/CMenuNewSkirmishSingle.h"
#include "Menus/Screens/CMenuProtocol.h"
#include "Menus/Screens/CMenuQuickLoad.h"
#include "Menus/Screens/CMenuQuickLobby.h"
#include "Menus/Screens/CMenuRaceCampaign.h"
#include "Menus/Screens/CMenuRaceSkirmish.h"
#include "Menus/Screens/CMenuSession.h"
#include "Menus/Screens/CMenuSingle.h"
#include "Menus/Screens/CWaitInterf.h"
#include "Scenario/Storage/CScenarioCatalog.h"

namespace
{

constexpr std::int32_t kEscape = 27;

// The dialog of each menu that has no screen of its own: shown with its
// back button only.
const char* DialogOf(MenuKind kind)
{
  return kind == MenuKind::NewSkirmishMultiLobby ? "DLG_HOST" : "";
}

} // namespace

// The phase and the box receive this object while it is still being built; the phase's constructor
// only stores the pointer, and the box is the last member to be made.
CMenuScreens::CMenuScreens(IMenuApp& app, std::unique_ptr<CMenuVideos> videos)
    : m_app(app), m_videos(std::move(videos)), m_phase(this), m_lostBox(std::make_unique<CMenuBox>(*this))
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  // Without a shell the id stays 0, and retired screens wait for a direct DrainRetired or the
  // destructor.
  if (shell)
    m_idleId = shell->AddIdleHandler(new CIdleHandlerTempl<CMenuScreens>(this, &CMenuScreens::OnIdle));
}

CMenuScreens::~CMenuScreens()
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (shell && m_idleId != 0)
    shell->RemoveIdleHandler(m_idleId);
  // The box and the current screen go before the drain, so that whatever they leave on the list is
  // still deleted; the list holds raw pointers and frees nothing itself. The videos and the phase
  // are members and outlive the screens deleted here.
  m_lostBox.reset();
  RetireCurrent();
  DrainRetired();
}

CSmackAnim* CMenuScreens::GetVideo(const std::string& name)
{
  return m_videos ? m_videos->Get(name) : nullptr;
}

const CScenarioCatalog& CMenuScreens::GetCatalog()
{
  if (!m_catalog)
  {
    // Asked once, when the catalog is first built; a later change of the application's answer does
    // not reach the filter.
    CSkirmishFilter filter(m_app.IncludeCampaign(), CSkirmishFilter::CampaignChapters());
    m_catalog = std::make_unique<CScenarioCatalog>(m_app.GetScenariosFolder().c_str(),
                                                   m_app.GetExportsFolder().c_str(), &filter, nullptr);
  }
  return *m_catalog;
}

CSmackAnim* CMenuScreens::TakePendingBackground()
{
  CSmackAnim* video = m_pendingBackground;
  m_pendingBackground = nullptr;
  return video;
}

bool CMenuScreens::OnIdle()
{
  // Noted before the drain, which empties the list.
  bool work = !m_retired.empty();
  DrainRetired();
  return work;
}

void CMenuScreens::DrainRetired()
{
  std::vector<CInterface*> retired;
  // Deleting a screen may retire another one. Swapping first lets that one land in the emptied
  // member for the next drain, without disturbing the loop.
  retired.swap(m_retired);
  for (CInterface* screen : retired)
    delete screen;
}

void CMenuScreens::Retire(CInterface* screen)
{
  // The list takes ownership, so a screen may be handed over once only; a second entry would
  // delete it twice.
  if (screen != nullptr)
    m_retired.push_back(screen);
}

void CMenuScreens::RetireCurrent()
{
  if (m_current == nullptr)
    return;
  CInterfManager* manager = CInterfManager::Find();
  if (manager != nullptr)
    manager->HideInterface(m_current);
  m_retired.push_back(m_current);
  m_current = nullptr;
}

void CMenuScreens::Replace(CInterface* screen)
{
  RetireCurrent();
  // Set before the screen is shown, so that a call coming back from the manager already sees the
  // new screen as the current one.
  m_current = screen;
  CInterfManager* manager = CInterfManager::Find();
  if (manager != nullptr && screen != nullptr)
    manager->ShowInterface(screen);
}

void CMenuScreens::PlayVideo(const std::string& video, bool snapshot, bool blackFrames, bool keepLast)
{
  // Built while the screen before is still shown, so that the snapshot
  // holds it.
  Replace(new CMenuFullScreenAnim(*this, GetVideo(video), snapshot, blackFrames, keepLast));
}

void CMenuScreens::ShowMenu(MenuKind kind, const std::string& background)
{
  // Fetched before the menu is built, so that its constructor can already take it; the pointer
  // stays owned by the videos. An empty name leaves no background.
  m_pendingBackground = background.empty() ? nullptr : GetVideo(background);
  // Unlike a video, a menu is built after the old screen is hidden, and GetCurrentScreen gives
  // null meanwhile. Replace then finds nothing left to retire.
  RetireCurrent();
  Replace(BuildMenu(kind));
}

CInterface* CMenuScreens::BuildMenu(MenuKind kind)
{
  switch (kind)
  {
  case MenuKind::Main:
    return new CMenuMain(*this);
  case MenuKind::Single:
    return new CMenuSingle(*this);
  case MenuKind::Multi:
    return new CMenuMulti(*this);
  case MenuKind::Lord:
    return new CMenuLord(*this);
  case MenuKind::NewSkirmishSingle:
    return new CMenuNewSkirmishSingle(*this);
  case MenuKind::RaceSkirmish:
    return new CMenuRaceSkirmish(*this);
  case MenuKind::RaceCampaign:
    return new CMenuRaceCampaign(*this);
  case MenuKind::LoadCampaign:
    return new CMenuLoadCampaign(*this);
  case MenuKind::LoadSkirmishSingle:
    return new CMenuLoadSkirmishSingle(*this);
  case MenuKind::LoadSkirmishMulti:
    return new CMenuLoadSkirmishMulti(*this);
  case MenuKind::Protocol:
    return new CMenuProtocol(*this);
  case MenuKind::Session:
    return new CMenuSession(*this);
  case MenuKind::NewSkirmishMulti:
    return new CMenuNewSkirmishMulti(*this);
  case MenuKind::NewSkirmishMultiLobby:
    return new CMenuNewSkirmishMultiLobby(*this);
  case MenuKind::LobbyHost:
    return new CMenuLobbyHost(*this);
  case MenuKind::LobbyJoin:
    return new CMenuLobbyJoin(*this);
  default:
    return new CMenuButtons(*this, DialogOf(kind), {{"BTN_BACK", MenuButton::Action::BackLong, 0, kEscape}});
  }
}

void CMenuScreens::ShowQuickLoad(const std::string& file)
{
  m_pendingBackground = nullptr;
  auto* menu = new CMenuQuickLoad(*this, file);
  Replace(menu);
  // Launched only once the menu is the current screen, so a transition it causes retires it like
  // any other.
  menu->Launch();
}

bool CMenuScreens::ShowQuickLobby()
{
  m_pendingBackground = nullptr;
  auto* menu = new CMenuQuickLobby(*this);
  Replace(menu);
  return menu->Start();
}

void CMenuScreens::ShowLostConnection(const char* textId)
{
  // Over the menu the player was on; the first news of a loss stays (the
  // host's orderly end is followed by its link closing).
  if (m_lostBox->IsShown())
    return;
  m_lostBox->Show(textId, 0, [this](bool) { m_phase.OnLostConnectionBoxClosed(); });
}

void CMenuScreens::ShowWrongPassword(const std::string& address)
{
  // The cast gives null for any other screen and for none at all, so a refusal that arrives after
  // the lobby was left is dropped.
  if (auto* lobby = dynamic_cast<CMenuLobby*>(m_current))
    lobby->AddWrongPasswordLine(address);
}

void CMenuScreens::PlayVideoWithSound(const std::string& video)
{
  m_app.PlayVideoWithSound(video.c_str());
}
void CMenuScreens::StartFades()
{
  m_app.StartFades();
}
void CMenuScreens::UseLoopbackService()
{
  m_app.UseLoopbackService();
}
void CMenuScreens::RegisterNetSink()
{
  m_app.RegisterNetSink();
}
void CMenuScreens::RestartMenuMusic()
{
  m_app.RestartMenuMusic();
}
void CMenuScreens::CloseNetwork()
{
  m_app.CloseNetwork();
}
bool CMenuScreens::IsLobbyLaunched() const
{
  return m_app.IsLobbyLaunched();
}
bool CMenuScreens::LobbyWantsHost() const
{
  return m_app.LobbyWantsHost();
}
void CMenuScreens::Quit()
{
  m_app.Quit();
}

void CMenuScreens::StartGame()
{
  m_app.UseGamePalette();
  // The wait screen has to be up before the client is created, because this object does not
  // survive that call.
  Replace(new CWaitInterf());
  m_app.CreateClient(); // ends the menu phase, this stage with it
}
