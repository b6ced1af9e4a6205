#pragma once

#include "Menus/Screens/CMenuNewSkirmish.h"

// The scenario of a new single-play skirmish; the lord menu creates the
// game once the race and the lord are chosen.
class CMenuNewSkirmishSingle : public CMenuNewSkirmish
{
public:
  explicit CMenuNewSkirmishSingle(CMenuScreens& screens);

protected:
  bool CreateGame() override { return true; }
  void ShowScenarioDetails(const CScenarioCatalogEntry& entry) override;
  // A chapter that a campaign's table lists (First Steps, or a race
  // campaign's chapter when the settings include them) tells its campaign's
  // story: it is played by that campaign's race alone.
  std::vector<LRaceCategory> OfferedRaces(const CScenarioCatalogEntry& entry) const override;
};
