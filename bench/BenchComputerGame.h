#pragma once
// A sample scenario loaded into the server's logic as a new game, and the
// computer players that play its slots, for the benchmarks of computer
// players (ZV_ROOT, or build/root when it is not set).

#include "BenchGameData.h"

#include "Base/CKelmoraID.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Logic/PlayerSlot.h"
#include "ai/Player/CAi.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The server's logic with the sample export loaded as a new game and its
// first round begun; null, with the reason printed, when it does not load
// or has not that many players (any number when players is 0).
inline std::unique_ptr<CKelServerLogic> MakeBenchGame(const char* exportFile, int players = 0)
{
  static const CKelmoraID campaign("C000CC0001");
  auto logic = std::make_unique<CKelServerLogic>(nullptr, false, 1);
  const std::string path = (BenchRoot() / "Exports" / exportFile).string();
  if (!logic->LoadFromSaveFile(path.c_str(), campaign, true, false) ||
      (players != 0 && logic->GetPlayerSlotCount() != players))
  {
    std::fprintf(stderr, "%s does not load as a game\n", path.c_str());
    return nullptr;
  }
  logic->StartNewRound();
  logic->StartPlayerTurn();
  return logic;
}

// The computer players of every slot.
class ComputerPlayers
{
public:
  explicit ComputerPlayers(CKelServerLogic& logic) : m_logic(logic)
  {
    const std::vector<unsigned char> zeros(CKelServerLogic::kSavedAiDataSize, 0);
    for (int i = 0; i < logic.GetPlayerSlotCount(); ++i)
    {
      m_ais.push_back(std::make_unique<CAi>(logic.GetScenarioMap(), logic.GetActions(),
                                            logic.GetPlayerSlot(i)->playerId, zeros.data()));
      m_ais.back()->SetActive(true);
    }
  }

  // The current player's computer player plays its turn to the end.
  void PlayTurn()
  {
    CAi& ai = *m_ais[static_cast<std::size_t>(m_logic.GetCurrentPlayerIndex())];
    ai.StartTurn(m_logic.GetCurrentTurn());
    for (int guard = 0; ai.GetState() != CAi::kIdle && guard < 10000; ++guard)
    {
      ai.Step();
    }
  }

private:
  CKelServerLogic& m_logic;
  std::vector<std::unique_ptr<CAi>> m_ais;
};
