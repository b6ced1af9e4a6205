#pragma once

#include "Menus/Screens/CMenuRace.h"

// The race of a new skirmish, among those the scenario offers.
class CMenuRaceSkirmish : public CMenuRace
{
public:
  using CMenuRace::CMenuRace;

protected:
  void OnRaceChosen(const LRaceCategory& race) override;
};
