#pragma once

// What the server needs of the application around it: the game's log and
// the folders of the settings. The application installs one before it
// starts a server (SetServerEnvironment).
class IServerEnvironment
{
public:
  virtual ~IServerEnvironment() = default;
  virtual void WriteLog(const char* text) = 0;
  // The folder of the scenario database.
  virtual const char* GetScenariosFolder() const = 0;
  // The folder where players' saved games go.
  virtual const char* GetSaveGameFolder() const = 0;
};
