#pragma once

#include "Menus/Phase/CMenuChoices.h"
#include "Menus/Phase/MenuKind.h"
#include "Network2/IKyNetSystem.h"

#include <cstdint>
#include <string>

class IMenuStage;

// The pre-game flow: a machine of 24 states that alternates transition
// videos and menus until a game starts. Every menu ends by calling
// Transition with its result code, every transition video with 0; nothing
// else moves the state. The stage shows what the machine decides.
class CMenuPhase
{
public:
  static constexpr std::uint32_t kStateCount = 24;

  explicit CMenuPhase(IMenuStage* stage);

  // Entry: (1, 0) from a black screen through the opening video; (0, 1) the
  // short way, the main menu's video laid over the screen now shown.
  void Restart(bool full, bool snapshot);
  // As Restart, but a program launched by a network lobby quits instead.
  void GoToStart(bool full, bool snapshot);
  // Launched by a network lobby: straight to the quick lobby, which quits
  // the program when the lobby's connection cannot be completed.
  void StartQuickLobby();
  // A saved game handed over by the running game: loaded without a menu.
  void StartQuickLoad(const std::string& file);
  void Transition(int code);
  // The palette fade before the intro or credits has ended.
  void OnFadeEnd();
  // A player left the session; only the server (1) or the local player
  // matter.
  void OnPlayerLeft(std::uint32_t playerId, std::uint32_t localPlayerId);
  // The link to the host is gone, for the reason given.
  void OnSessionLost(NetLoss loss);
  // The host refused a join from the address for a wrong password.
  void OnWrongPassword(const std::string& address);
  void OnLostConnectionBoxClosed();

  std::uint32_t GetState() const { return m_state; }
  // Entry points that open on a later menu (quick load) set the state
  // directly; so do the state machine's tests.
  void SetState(std::uint32_t state) { m_state = state; }
  CMenuChoices& Choices() { return m_choices; }
  const CMenuChoices& Choices() const { return m_choices; }

private:
  void PlayVideo(std::uint32_t next, const char* video, bool snapshot);
  void ShowMenu(std::uint32_t next, MenuKind kind, const char* background);
  void GoTo(std::uint32_t state);
  void FromMainMenu(int code);
  void FromSingleMenu(int code);
  void FromMultiMenu(int code);
  void FromRaceMenu(int code);

  IMenuStage* m_stage;
  std::uint32_t m_state = 1;
  CMenuChoices m_choices;
};
