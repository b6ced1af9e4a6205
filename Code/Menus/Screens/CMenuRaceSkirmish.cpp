/*
 * Records the race picked for a skirmish, then finishes the screen.
 */
#include "Menus/Screens/CMenuRaceSkirmish.h"

#include "Menus/Phase/CMenuScreens.h"

void CMenuRaceSkirmish::OnRaceChosen(const LRaceCategory& race)
{
  Screens().Phase().Choices().SetRace(race);
  Finish();
}
