#pragma once

#include "Interface/Tasks/ITask.h"
#include "Strategic/Battle/Screen/IBatNotify.h"

#include <memory>

class CBatViewer;
class CCmdBattleChooseActionMsg;
class CCmdBattleResultMsg;
class CCmdBattleStartMsg;
class CCommandMsg;
class CInterface;
class CKelmoraMsgBox;
class IBattleTaskHost;

// The client side of a battle shown on this machine: it opens the battle
// screen (after a surprise box when an unseen enemy attacks), hands it each
// choice and result command, sends the player's choice to the server and
// gives the commands back to the queue once the screen has shown them. It
// takes no input of its own and ends when the screen closes.
class CTaskBattle : public ITask, public IBatNotify
{
public:
  // The start command stays held until the screen has been open a second.
  CTaskBattle(CTaskManager* manager, IBattleTaskHost* host, CCmdBattleStartMsg* start);
  // The task owns the host.
  CTaskBattle(CTaskManager* manager, std::unique_ptr<IBattleTaskHost> host, CCmdBattleStartMsg* start);
  ~CTaskBattle() override;

  bool FindCursor(CInterfCursor**, const POINT&) override { return false; }
  bool OnMouseMove(const POINT&) override { return false; }
  bool OnMouseButton(std::uint16_t, const POINT&) override { return false; }
  bool OnKey(std::uint16_t, std::uint16_t) override { return false; }
  CTaskManager* GetTaskManager() override { return m_manager; }

  void ChooseAction(const CCmdBattleChooseActionMsg& command);
  // The command is held until the screen has played it.
  void ShowResult(CCmdBattleResultMsg* command);

  void SendBattleAction(const CBattleState& state, int action, const CKelmoraID& target) override;
  void OnResultShown() override;
  void OnViewerClosed() override;

  CBatViewer* GetViewer() const { return m_viewer; }
  CCommandMsg* GetHeldCommand() const { return m_held; }

private:
  CTaskBattle(CTaskManager* manager, IBattleTaskHost* host, CCmdBattleStartMsg* start,
              std::unique_ptr<IBattleTaskHost>&& owned);
  bool IsSurprise() const;
  void ShowSurpriseBox();
  void OnSurpriseBoxButton(CKelmoraMsgBox* box, bool ok);
  void OpenBattleScreen();
  void SetOpenInterface(CInterface* open);
  void OnReleaseTimer();
  void Acknowledge();

  CTaskManager* m_manager;
  std::unique_ptr<IBattleTaskHost> m_ownedHost;
  IBattleTaskHost* m_host;
  CCmdBattleStartMsg* m_start;
  CCommandMsg* m_held;
  CInterface* m_open = nullptr;
  CBatViewer* m_viewer = nullptr;
  int m_releaseTimer = 0;
};
