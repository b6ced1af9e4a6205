#pragma once

#include "App/Phases/IStratScreen.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Engine/Images/ITransImage.h"
#include "Scenario/Map/MapGeometry.h"
#include "Strategic/Tasks/IStratSelect.h"
#include "Strategic/Views/CMainView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CCommandAnimations;
class CFortification;
class CKelmoraMsgBox;
class CIsoChatDisplay;
class CIsoInterface;
class CCmdCastSpellMsg;
class CCmdGameSavedMsg;
class CKelStack;
class CPaletteCycling;

// The screen on which a turn is played: the map with the main view's frame
// and an information panel that shows the selected stack or fortification
// with the action buttons, what is being aimed, or the lord whose turn it
// is. It keeps the selection, locks the map while commands play, ends the
// turn and saves the game quickly and at the end of each turn.
class CStratInterf : public CMainView, public IStratSelect, public IStratScreen
{
public:
  enum class Panel
  {
    kStack,
    kSpell,
    kOrder,
    kTurn
  };

  explicit CStratInterf(CPhaseGame& phase);
  ~CStratInterf() override;

  void ShowInfoPanel(Panel kind, const CKelmoraID* id, const char* text);
  void ShowFortificationPanel(const CFortification* fortification);
  void ShowTurnPanel(bool other, const CKelmoraID* player);
  CIsoInterface* GetIsoInterface() const { return m_mapView; }
  // Only where this process runs the server: the save; its line comes with
  // the saved command.
  void QuickSave(const char* name);
  // The turn's own save at its start, when the settings ask for it (a
  // network game always saves).
  void AutoSave();
  // The line a save's answer shows, the same for the host and a guest.
  std::string SavedLine(const CCmdGameSavedMsg& saved);
  // The chat lines written over the map of a network game, or null.
  const CIsoChatDisplay* GetChatDisplay() const { return m_chat.get(); }
  bool IsMapLocked() const { return m_lock > 0; }
  int GetLockCount() const { return m_lock; }
  Panel GetInfoPanel() const { return m_panel; }
  // What the panel shows: the spell aimed, or the player whose turn it is.
  const std::optional<CKelmoraID>& GetPanelSubject() const { return m_panelSubject; }

  // IStratSelect
  void SelectObject(const CKelmoraID* id) override;
  const CKelmoraID* GetSelectedObject() override;
  void SelectStack(const CKelmoraID& stack) override;
  void SelectFortification(const CKelmoraID& fortification) override;
  void ShowLeaderPanel(const CKelmoraID* stack) override;
  void ShowCityPanel(const CKelmoraID& fortification) override;
  // IStratScreen
  void FirstSetUp() override;
  void StartWandScrollTask(const CKelmoraID& stack, const CKelmoraID& item, const CKelItem* object) override;

  // CInterface
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;
  ITask* CreateDefaultTask() override;
  // CMainView
  void ShowChatMessage(ITransImage* image, const char* text) override;
  // ILoveChat: the overlay hears the chat itself.
  void OnChat(const LRaceCategory* race, const char* text) override;
  void OnCommandStartView(CCommandMsg* command) override;
  void OnCommandEndView(CCommandMsg* command) override;
  void OnObjectChanged(IKelScenarioObject* object) override;
  // IPhaseScreen: the commands no longer play on this map.
  void DetachFromPhase() override;

private:
  void SetMapLock(bool lock);
  void BindStackPanel();
  void UpdateActionButtons(const CKelStack* stack);
  void UpdateNextLeaderButton();
  void SetButtonEnabled(const char* name, bool enabled);
  const CKelStack* GetSelectedStack() const;
  void CenterOnSelection();
  void CenterOnCell(const MapPosition& cell);
  void ClearTask();
  void EndTurnNow();
  void OnEndTurnBox(CKelmoraMsgBox* box, bool yes);
  void OnGuard();
  void OnNextLeader();
  void OnEndTurn();
  void OnDiplomacy();
  void OnCapital();
  void OnCastSpell();
  void OnWandScroll();
  void OnDropRod();
  void OnPickUpDrop();
  void OnExchange();
  template <class Order> void StartStackOrder();
  void OnClosePanel();
  // The encyclopedia's page of what the right button is on.
  void ShowObjectInfo(const POINT& point);
  // The portrait's click: the selected stack's screen (its city's stack
  // screen when inside one), a village's screen or the capital.
  void OpenSelection();
  // The sound of a stack entering or leaving a city, when the player sees
  // its cell.
  void PlayStackSound(const CKelmoraID& stackId, const char* sound);
  // The local player's stack a summoning spell made becomes the selection.
  void SelectSummoned(const CCmdCastSpellMsg& cast);
  void FillLordPortraits();
  bool IsMyTurn() const;
  void StartCommandAnimations();
  void StopCommandAnimations();
  bool IsPressOnClosedScreen(const POINT& point) const;

  CIsoInterface* m_mapView = nullptr;
  SmartPtr<CPaletteCycling> m_cycling;
  std::optional<CKelmoraID> m_selection;
  int m_lock = 0;
  // Where and when a screen above the map last closed: a press there soon
  // after (the second click of a double click on its button, or a click on
  // the next of a turn's boxes before it shows) is not meant for the map.
  POINT m_uncoveredAt{};
  std::uint32_t m_uncoveredTime = 0;
  bool m_uncovered = false;
  bool m_waitCursor = false;
  Panel m_panel = Panel::kStack;
  // The spell or item the spell panel shows.
  std::optional<CKelmoraID> m_panelSubject;
  std::array<std::unique_ptr<ITransImage>, 4> m_portraits;
  std::unique_ptr<CKelmoraMsgBox> m_box;
  // The map animations the client's commands play while the map shows.
  std::unique_ptr<CCommandAnimations> m_animations;
  // The latest lines over the map in a network game; null otherwise.
  std::unique_ptr<CIsoChatDisplay> m_chat;
  bool m_chatArriving = false;
};
