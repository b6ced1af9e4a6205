#pragma once

// What the server needs of the application around it: the game's log, the
// folders of the settings and the interface texts. The application installs one before it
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
  // The interface text of the identifier ("X005TA0395"); the empty text
  // when the game's text table lacks it. Never null.
  virtual const char* GetInterfaceText(const char* /*id*/) const { return ""; }
};
