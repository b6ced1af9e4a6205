/*
 * Gives the server its log, folders and texts from the game. The object registers itself as the
 * server environment when built and withdraws when destroyed.
 */
#include "App/Server/CGameServerEnvironment.h"

#include "App/GameLog.h"
#include "Base/CKelmoraID.h"
#include "Interface/Texts/InterfText.h"
#include "Server/Thread/ServerEnvironment.h"

CGameServerEnvironment::CGameServerEnvironment(std::string scenarios, std::string saves)
    : m_scenarios(std::move(scenarios)), m_saves(std::move(saves))
{
  SetServerEnvironment(this);
}

CGameServerEnvironment::~CGameServerEnvironment()
{
  // Leaves the registration alone if another environment has replaced this one.
  if (GetServerEnvironment() == this)
    SetServerEnvironment(nullptr);
}

void CGameServerEnvironment::WriteLog(const char* text)
{
  ::WriteLog(text);
}

const char* CGameServerEnvironment::GetInterfaceText(const char* id) const
{
  const CKelmoraID key(id);
  return HasInterfText(key) ? InterfText(key) : "";
}
