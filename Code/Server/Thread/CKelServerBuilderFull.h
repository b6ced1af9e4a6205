#pragma once

#include "Base/CKelmoraID.h"
#include "Server/Thread/IKelServerBuilder.h"

#include <cstdint>

// The game's builder: the full server logic and a game from a scenario file
// (a new game or a saved one) or from the scenario database.
class CKelServerBuilderFull : public IKelServerBuilder
{
public:
  static constexpr int kFileNameSize = 261;

  // A game from a file. random: the settings' "Random"; a saved game keeps
  // its random sequence only when it and newGame are both 0.
  CKelServerBuilderFull(const char* fileName, const CKelmoraID& campaignId, int32_t maxPlayers, bool newGame,
                        bool random, bool networkGame, int32_t version);
  // A new game from the scenario database.
  CKelServerBuilderFull(const CKelmoraID& scenarioId, const CKelmoraID& campaignId, int32_t maxPlayers,
                        bool newGame, bool networkGame, int32_t version);

  CKelServerLogic* CreateLogic(CKelServer* server) override;
  bool LoadScenario(CKelServer* server, CKelServerLogic* logic) override;
  bool IsNetworkGame() const override { return m_networkGame; }
  int32_t GetMaxPlayers() const override { return m_maxPlayers; }

private:
  int32_t m_maxPlayers;
  bool m_newGame;
  bool m_random;
  bool m_networkGame;
  int32_t m_version;
  CKelmoraID m_scenarioId;
  CKelmoraID m_campaignId;
  char m_fileName[kFileNameSize] = {};
};
