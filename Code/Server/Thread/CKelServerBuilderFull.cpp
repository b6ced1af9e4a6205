/*
 * Keeps the choices made for a game until the server asks for the logic and then for the scenario.
 * The constructor used decides the source: one copies a file name, the other leaves it empty, and
 * LoadScenario tells file from database by the first character of that name.
 */
#include "Server/Thread/CKelServerBuilderFull.h"

#include "Base/Strings/TextHelpers.h"
#include "Server/Logic/CKelServerLogic.h"

CKelServerBuilderFull::CKelServerBuilderFull(const char* fileName, const CKelmoraID& campaignId,
                                             int32_t maxPlayers, bool newGame, bool random, bool networkGame,
                                             int32_t version)
    : m_maxPlayers(maxPlayers), m_newGame(newGame), m_random(random), m_networkGame(networkGame),
      m_version(version), m_scenarioId(CKelmoraID::Invalid()), m_campaignId(campaignId)
{
  // A null name is stored as an empty one, which sends LoadScenario to the database branch with
  // the invalid scenario identifier set above.
  SafeStrCopy(m_fileName, fileName != nullptr ? fileName : "", sizeof m_fileName);
}

CKelServerBuilderFull::CKelServerBuilderFull(const CKelmoraID& scenarioId, const CKelmoraID& campaignId,
                                             int32_t maxPlayers, bool newGame, bool networkGame,
                                             int32_t version)
    : m_maxPlayers(maxPlayers), m_newGame(newGame), m_random(false), m_networkGame(networkGame),
      m_version(version), m_scenarioId(scenarioId), m_campaignId(campaignId)
{
}

CKelServerLogic* CKelServerBuilderFull::CreateLogic(CKelServer* server)
{
  // The new logic passes to the caller; CKelServer keeps it in an owning pointer.
  return new CKelServerLogic(server, m_networkGame, m_version);
}

bool CKelServerBuilderFull::LoadScenario(CKelServer* /*server*/, CKelServerLogic* logic)
{
  if (logic == nullptr)
  {
    return false;
  }
  if (m_fileName[0] != '\0')
  {
    return logic->LoadFromSaveFile(m_fileName, m_campaignId, m_newGame, m_random);
  }
  return logic->LoadFromDatabase(m_scenarioId, m_campaignId, m_newGame);
}
