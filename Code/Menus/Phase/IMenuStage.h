#pragma once

#include "Menus/Phase/MenuKind.h"

#include <string>

// What the menu phase's state machine asks of the screens, the music and the
// network: the phase decides, the stage shows. The game's stage builds the
// real screens over the interface manager; tests record the calls.
class IMenuStage
{
public:
  virtual ~IMenuStage() = default;

  // A transition video of the menu clips; its end calls Transition(0).
  virtual void PlayVideo(const std::string& video, bool snapshot, bool blackFrames, bool keepLast) = 0;
  // A menu on a looping background video ("" for none).
  virtual void ShowMenu(MenuKind kind, const std::string& background) = 0;
  // The quick load of the saved game: the waiting screen only; a granted
  // start calls Transition(0).
  virtual void ShowQuickLoad(const std::string& file) = 0;
  // The quick lobby of a program launched by a network lobby: the host goes
  // on to the scenario choice (Transition(0)), a joining player's session
  // is entered and its first answer moves on; false when the lobby's
  // connection cannot be completed.
  virtual bool ShowQuickLobby() = 0;
  // The intro or credits with sound; its end calls Transition(0).
  virtual void PlayVideoWithSound(const std::string& video) = 0;
  // The music and palette fades before the intro or credits; the palette
  // fade's end calls CMenuPhase::OnFadeEnd.
  virtual void StartFades() = 0;
  // The single-play loopback service, handed to the application.
  virtual void UseLoopbackService() = 0;
  // The phase hears players leaving the session from now on.
  virtual void RegisterNetSink() = 0;
  virtual void RestartMenuMusic() = 0;
  virtual void CloseNetwork() = 0;
  // True when a network lobby launched the program.
  virtual bool IsLobbyLaunched() const = 0;
  // Lobby launch only: the lobby asked this machine to host.
  virtual bool LobbyWantsHost() const = 0;
  virtual void Quit() = 0;
  // The box of a way out of a network game (the text's identifier) over
  // the screen shown; closing it calls OnLostConnectionBoxClosed.
  virtual void ShowLostConnection(const char* textId) = 0;
  // The host's lobby, if shown, lists a join refused from the address for a
  // wrong password.
  virtual void ShowWrongPassword(const std::string& /*address*/) {}
  // The waiting screen, then the client; the client ends the phase.
  virtual void StartGame() = 0;
};
