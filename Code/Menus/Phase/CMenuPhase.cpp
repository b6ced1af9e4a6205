/*
 * Drives the menus by a state number that names what follows the screen now shown, not that screen
 * itself. Transition is the hub: menus with several exits have their code read case by case, and
 * the rest move on only with 0. PlayVideo and ShowMenu store the next state and then ask the stage
 * for the screen, while GoTo passes through a state at once. The choices steer the branches
 * between single and network play, so they must be set before the state that reads them.
 */
#include "Menus/Phase/CMenuPhase.h"

#include "Client/Session/ClientTextIds.h"
#include "Menus/Phase/IMenuStage.h"

namespace
{

// The race videos by race index: human, heretic, dwarf, undead.
const char* const kRaceVideos[] = {"intinthu", "intinthe", "intintdw", "intintun"};

} // namespace

CMenuPhase::CMenuPhase(IMenuStage* stage) : m_stage(stage) {}

void CMenuPhase::Restart(bool full, bool snapshot)
{
  m_stage->CloseNetwork();
  m_state = full ? 0 : 1;
  if (full)
    m_stage->PlayVideo("intint01", false, true, true);
  else
    m_stage->PlayVideo("intdal01", snapshot, false, false);
}

void CMenuPhase::GoToStart(bool full, bool snapshot)
{
  if (m_stage->IsLobbyLaunched())
  {
    m_stage->Quit();
    return;
  }
  Restart(full, snapshot);
}

void CMenuPhase::StartQuickLobby()
{
  m_state = 19;
  m_choices.SetNetwork(true);
  m_choices.SetHost(m_stage->LobbyWantsHost());
  if (!m_stage->ShowQuickLobby())
    GoToStart(true, false);
}

void CMenuPhase::StartQuickLoad(const std::string& file)
{
  m_state = 21;
  m_choices.SetNetwork(false);
  m_choices.SetHost(true);
  m_stage->ShowQuickLoad(file);
}

void CMenuPhase::PlayVideo(std::uint32_t next, const char* video, bool snapshot)
{
  // Stored before the stage is called, so that a screen ending during the call already finds the
  // state that follows it.
  m_state = next;
  m_stage->PlayVideo(video, snapshot, false, false);
}

void CMenuPhase::ShowMenu(std::uint32_t next, MenuKind kind, const char* background)
{
  m_state = next;
  m_stage->ShowMenu(kind, background);
}

void CMenuPhase::GoTo(std::uint32_t state)
{
  // Skips the wait for a screen: the state is handled as if its video had ended with 0, so
  // GoTo(16) shows the protocol menu straight away.
  m_state = state;
  Transition(0);
}

void CMenuPhase::Transition(int code)
{
  switch (m_state)
  {
  case 2:
    FromMainMenu(code);
    return;
  case 4:
    FromSingleMenu(code);
    return;
  case 6:
    FromMultiMenu(code);
    return;
  case 10:
  case 12:
    FromRaceMenu(code);
    return;
  case 19:
    // For the quick lobby any code but 0 leads on to the lobby screen, while 0 asks for a new
    // skirmish first.
    GoTo(code != 0 ? 20 : 7);
    return;
  default:
    break;
  }
  // The other states end a video or a menu that closes with 0 only.
  if (code != 0)
    return;
  switch (m_state)
  {
  case 0:
    PlayVideo(1, "intdal01", true);
    break;
  case 1:
    ShowMenu(2, MenuKind::Main, "dalfix01");
    break;
  case 3:
    m_stage->UseLoopbackService();
    ShowMenu(4, MenuKind::Single, "dalfix02");
    break;
  case 5:
    ShowMenu(6, MenuKind::Multi, "dalfix05");
    break;
  case 7:
    // The lobby launch is tested first because StartQuickLobby also sets the network choice, which
    // would otherwise pick the plain network menu.
    ShowMenu(8,
             m_stage->IsLobbyLaunched() ? MenuKind::NewSkirmishMultiLobby
             : m_choices.IsNetwork()    ? MenuKind::NewSkirmishMulti
                                        : MenuKind::NewSkirmishSingle,
             "dalfix04");
    break;
  case 8:
    if (m_choices.IsNetwork())
      GoTo(20);
    else
      PlayVideo(9, "intint03", false);
    break;
  case 9:
    ShowMenu(10, MenuKind::RaceSkirmish, "noir");
    break;
  case 11:
    m_choices.SetRaces(
        {LRaceCategory::L_HUMAN, LRaceCategory::L_HERETIC, LRaceCategory::L_DWARF, LRaceCategory::L_UNDEAD});
    ShowMenu(12, MenuKind::RaceCampaign, "noir");
    break;
  case 13:
    ShowMenu(21, MenuKind::Lord, "intlord");
    break;
  case 14:
    if (m_choices.IsNetwork())
      ShowMenu(20, MenuKind::LoadSkirmishMulti, "dalfix03");
    else
      ShowMenu(21, MenuKind::LoadSkirmishSingle, "dalfix03");
    break;
  case 15:
    ShowMenu(21, MenuKind::LoadCampaign, "dalfix03");
    break;
  case 16:
    ShowMenu(17, MenuKind::Protocol, "");
    break;
  case 17:
    GoTo(5);
    break;
  case 18:
    m_stage->RegisterNetSink();
    GoTo(20);
    break;
  case 20:
    m_stage->RegisterNetSink();
    ShowMenu(21, m_choices.IsHost() ? MenuKind::LobbyHost : MenuKind::LobbyJoin, "noir");
    break;
  case 21:
    // The stage ends the menu phase in this call, and this object with it, so no member may be
    // touched afterwards.
    m_stage->StartGame();
    break;
  case 22:
  case 23:
    m_stage->RestartMenuMusic();
    m_state = 0;
    m_stage->PlayVideo("intint01", false, true, true);
    break;
  default:
    break;
  }
}

void CMenuPhase::FromMainMenu(int code)
{
  switch (code)
  {
  case 0:
    m_choices.SetNetwork(false);
    m_choices.SetHost(true);
    PlayVideo(3, "intdal02", true);
    break;
  case 1:
    m_choices.SetNetwork(true);
    m_choices.SetHost(true);
    GoTo(16);
    break;
  case 2:
  case 3:
    m_choices.SetShowIntro(code == 2);
    // The state stays 2 while the fades run; OnFadeEnd relies on that and picks the video from the
    // choice just stored.
    m_stage->StartFades();
    break;
  default:
    break;
  }
}

void CMenuPhase::FromSingleMenu(int code)
{
  switch (code)
  {
  case 0:
    PlayVideo(11, "intint02", false);
    break;
  case 1:
    PlayVideo(15, "intdal03", true);
    break;
  case 2:
    PlayVideo(7, "intdal04", true);
    break;
  case 3:
    PlayVideo(14, "intdal03", true);
    break;
  default:
    break;
  }
}

void CMenuPhase::FromMultiMenu(int code)
{
  if (code == 1)
  {
    m_choices.SetHost(false);
    ShowMenu(18, MenuKind::Session, "dalfix06");
    return;
  }
  GoTo(code == 0 ? 7 : 14);
}

void CMenuPhase::FromRaceMenu(int code)
{
  // The code indexes the four race videos, so other values are dropped; 2 plays intintdw, and
  // state 13 then shows the lord menu.
  if (code < 0 || code > 3)
    return;
  PlayVideo(13, kRaceVideos[code], false);
}

void CMenuPhase::OnFadeEnd()
{
  // A fade that ends after the main menu was left must not start a video.
  if (m_state != 2)
    return;
  bool intro = m_choices.GetShowIntro();
  m_state = intro ? 22 : 23;
  m_stage->PlayVideoWithSound(intro ? "intro" : "credits");
}

void CMenuPhase::OnPlayerLeft(std::uint32_t playerId, std::uint32_t localPlayerId)
{
  if (playerId == 1 || playerId == localPlayerId)
    m_stage->ShowLostConnection(TextId::PlayerLeftText(playerId == localPlayerId));
}

void CMenuPhase::OnSessionLost(NetLoss loss)
{
  m_stage->ShowLostConnection(TextId::SessionLostText(loss));
}

void CMenuPhase::OnWrongPassword(const std::string& address)
{
  m_stage->ShowWrongPassword(address);
}

void CMenuPhase::OnLostConnectionBoxClosed()
{
  GoToStart(true, false);
}
