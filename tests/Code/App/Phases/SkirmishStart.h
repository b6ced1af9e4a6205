#pragma once

#include "GameHarness.h"

#include <functional>
#include <memory>
#include <string>

class CPhase;
class CPhaseGame;

namespace zvtest
{
// A single-play game of the sample skirmish, the humans against the undead
// computer player, whose client switches to the game phase the maker gives
// (or the game of another scenario file, the humans' slot taken). The server
// saves into the given folder.
class CSkirmishStart : public CGameHarness
{
public:
  using PhaseMaker = std::function<CPhase*(CKelClient*, bool newGame)>;

  CSkirmishStart(const std::string& saves, PhaseMaker maker, const std::string& scenarioFile = {});
  ~CSkirmishStart() override;
  // The server of the sample, then the race, the lord and the start; false
  // at the first refusal. With wait, the main thread's messages run until
  // the scenario has started.
  bool Start(bool wait);
  CPhase* CreateGamePhase(CKelClient* client, uint8_t first) override;
  // The sample skirmish's exported scenario.
  static std::string SampleFile();
  CPhase* GetGamePhase() const { return m_phase; }

private:
  std::unique_ptr<CTestServerEnvironment> m_environment;
  std::string m_file;
  PhaseMaker m_maker;
  CPhase* m_phase = nullptr;
};
}
