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
};
