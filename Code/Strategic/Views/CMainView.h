#pragma once

#include "App/Phases/IPhaseScreen.h"
#include "App/Screens/ScreenKind.h"
#include "Client/Chat/ILoveChat.h"
#include "Client/Session/CNotifyClient.h"
#include "Client/Session/CNotifyCommand.h"
#include "Interface/Screens/CFullScreenInterf.h"
#include "Platform/Os/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CDialogInterf;
class CKelPlayer;
class CPhaseGame;
class CToggleButton;
class ClientListenerRegistration;
class ITask;
class ITransImage;
class LRaceCategory;

// The frame every full-screen view of a running game shares: the map area,
// the side panel (resources or minimap), the race panel, the chat line, the
// options button and the view's own dialog. It is where the running game
// reaches the screen: it hears each command of the client's queue, each
// changed object and each chat line, shows what concerns the player and
// opens the task a command asks for. Commands it has no screen for are let
// go at once so that the queue goes on.
class CMainView : public CFullScreenInterf,
                  public CNotifyCommand,
                  public CNotifyClient,
                  public ILoveChat,
                  public IPhaseScreen
{
public:
  CMainView(CPhaseGame& phase, const char* screenDialog);
  ~CMainView() override;

  CDialogInterf* GetIsoDialog() const { return m_isoDialog; }
  CDialogInterf* GetPanelDialog() const { return m_panelDialog; }
  CDialogInterf* GetScreenDialog() const { return m_screenDialog; }
  const RECT& GetIsoArea() const { return m_isoArea; }
  CPhaseGame& GetPhase() const { return m_phase; }
  bool IsChatEntryMode() const { return m_chatEntry; }
  // The text of the chat line.
  std::string GetChatText() const;

  CDialogInterf* CreateScreenDialog(const char* name);
  // "DLG_ISO_RES", "DLG_ISO_PAL" or "DLG_BUILDING"; null for another name.
  CDialogInterf* SetPanel(const char* name);
  virtual void ShowChatMessage(ITransImage* image, const char* text);
  virtual void OnCommandStartView(CCommandMsg* command);
  virtual void OnCommandEndView(CCommandMsg* command);

  // CInterface
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  ITask* CreateDefaultTask() override;
  // CNotifyCommand: the view's own reaction, then the current game task's.
  void OnCommandStart(CCommandMsg* command) override;
  void OnCommandEnd(CCommandMsg* command) override;
  // CNotifyClient
  void OnObjectChanged(IKelScenarioObject* object) override;
  // ILoveChat
  void OnChat(const LRaceCategory* race, const char* text) override;

  // IPhaseScreen: no more commands, changes or chat.
  void DetachFromPhase() override;

  // The side panel the next view opens with; the minimap at first.
  static bool IsResourcePanelChosen();

protected:
  // True when the command is for another player: it is let go.
  bool IsForOtherPlayer(CCommandMsg* command) const;
  // Shows a message box that holds the command until it closes.
  void ShowCommandBox(CCommandMsg* command, const char* text);
  void EraseIsoBackground(IDisplay* display, const POINT& offset, const RECT& rect);
  void ErasePanelBackground(IDisplay* display, const POINT& offset, const RECT& rect);
  void EraseScreenBackground(IDisplay* display, const POINT& offset, const RECT& rect);
  void FillResourceTexts(CDialogInterf* panel, const CKelPlayer* player);
  void FillRacePanel();
  // A race entry's right button: the page of that race's share of the map.
  void OnRaceRightClick(std::uint32_t message, const char* name);
  const CKelPlayer* GetLocalPlayer() const;
  void OnReport();
  void OnOptions();
  // The task of a popup of the frame (ScreenKind::kOptions, kChat, kSpellCast).
  void OpenPopup(ScreenKind popup);
  void SetTaskSafely(ITask* task);
  // Runs the work at the top of the next loop pass, unless the view has
  // gone by then: for a button whose dialog the work replaces.
  void RunLater(std::function<void()> work);

private:
  void BuildChatControl();
  CDialogInterf* CreatePanel(const char* name);
  void ShowResourcePanel();
  void ShowMinimapPanel();
  void ShowBuildingPanel();
  void BindReport(CDialogInterf* panel);
  void OnPanelToggle(bool checked, CToggleButton* button);
  void OnChatKey(std::uint16_t key, std::uint16_t keyData);
  void DeleteChildAt(std::int32_t& index);
  void ReactToCommand(CCommandMsg* command);
  // Opens the battle task on a battle of the local player and hands it the
  // battle's choices and results.
  void ReactToBattleCommand(CCommandMsg* command);

  CPhaseGame& m_phase;
  CDialogInterf* m_isoDialog = nullptr;
  // The band the chat line is written on, drawn behind it; null when the
  // frame has none.
  CDialogInterf* m_messageLine = nullptr;
  CDialogInterf* m_panelDialog = nullptr;
  CDialogInterf* m_screenDialog = nullptr;
  std::int32_t m_screenIndex = -1;
  std::int32_t m_panelIndex = -1;
  RECT m_isoArea{};
  RECT m_panelRect{};
  POINT m_screenCorner{};
  RECT m_chatRect{};
  std::int32_t m_chatIndex = -1;
  bool m_chatEntry = false;
  std::unique_ptr<ClientListenerRegistration> m_registration;
  bool m_listening = false;
  bool m_detached = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
