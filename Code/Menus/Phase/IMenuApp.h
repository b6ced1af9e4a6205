#pragma once

// What the menus ask of the application object: the network, the music, the
// intro and credits with sound, and the start of the client.
class IMenuApp
{
public:
  virtual ~IMenuApp() = default;

  virtual void UseLoopbackService() = 0;
  virtual void RegisterNetSink() = 0;
  virtual void CloseNetwork() = 0;
  virtual bool IsLobbyLaunched() const = 0;
  virtual bool LobbyWantsHost() const = 0;
  virtual void RestartMenuMusic() = 0;
  // The music and palette fades before the intro or credits; their end
  // calls CMenuPhase::OnFadeEnd.
  virtual void StartFades() = 0;
  virtual void PlayVideoWithSound(const char* video) = 0;
  virtual void Quit() = 0;
  // Creates the client, which ends the menu phase.
  virtual void CreateClient() = 0;
};
