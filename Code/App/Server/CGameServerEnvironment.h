#pragma once

#include "Server/Thread/IServerEnvironment.h"

#include <string>

// The server's view of the game program: the game's log, the folders of
// the settings and the interface texts. Installed while a server of this process exists.
class CGameServerEnvironment : public IServerEnvironment
{
public:
  CGameServerEnvironment(std::string scenarios, std::string saves);
  ~CGameServerEnvironment() override;
  CGameServerEnvironment(const CGameServerEnvironment&) = delete;
  CGameServerEnvironment& operator=(const CGameServerEnvironment&) = delete;

  void WriteLog(const char* text) override;
  const char* GetScenariosFolder() const override { return m_scenarios.c_str(); }
  const char* GetSaveGameFolder() const override { return m_saves.c_str(); }
  // The loaded interface text of that identifier; empty when unknown.
  const char* GetInterfaceText(const char* id) const override;

private:
  std::string m_scenarios;
  std::string m_saves;
};
