#pragma once

#include "App/Screens/ScreenKind.h"
#include "Base/CKelmoraID.h"
#include "Client/Session/CPhase.h"
#include "Network2/NetMsgFields.h"

#include <memory>

class CCmdScenarioEndMsg;
class CInterface;
class CScenEndAnim;

// The client's phase once a scenario has ended on this machine: it shows
// the end-of-scenario screen and, when the player leaves it, leads on to
// the next scenario of a won campaign or back to the menus. Main thread
// only.
class CPhaseEndGame : public CPhase
{
public:
  CPhaseEndGame(CKelClient* client, const CCmdScenarioEndMsg& end);
  ~CPhaseEndGame() override;

  // CPhase: the map is no longer shown.
  void UpdateObjectDisplay(IKelScenarioObject*, int) override {}

  const CKelmoraID& GetScenarioId() const noexcept { return m_scenario; }
  const CKelmoraID& GetCampaignId() const noexcept { return m_campaign; }
  const CKelmoraID& GetWinnerId() const noexcept { return m_winner; }
  bool IsLastScenario() const noexcept { return m_last; }
  // The winner is the local player.
  bool IsLocalWinner() const;
  CInterface* GetCurrentScreen() const noexcept { return m_screen.get(); }
  // The campaign's conclusion while it plays; null before.
  CScenEndAnim* GetFinalVideo() const noexcept { return m_finalVideo.get(); }

  // The player has left the end screen: a won scenario of a campaign goes
  // on to the campaign's next one (through the carry-over screen when there
  // is one), its won last scenario plays the campaign's conclusion and then
  // returns to the menus; every other ending returns to the menus at once.
  void OnEndScreenClosed();
  // Asks the server for the campaign's next scenario with the leader (null
  // for none) and the items carried over; the wait screen shows meanwhile.
  void GoToNextScenario(const CKelmoraID* leader, const NetIdSet& items);

private:
  void ShowScreen(ScreenKind screen);
  void PlayFinalVideo(const char* name);
  void ReturnToMenus();
  void SetScreen(CInterface* screen);

  CKelmoraID m_scenario;
  CKelmoraID m_campaign;
  CKelmoraID m_winner;
  bool m_last = false;
  std::unique_ptr<CInterface> m_screen;
  std::unique_ptr<CScenEndAnim> m_finalVideo;
};
