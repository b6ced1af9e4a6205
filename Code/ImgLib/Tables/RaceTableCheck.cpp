/*
 * Turns a missing race into the formatted database error, using the race's own text.
 */
#include "ImgLib/Tables/RaceTableCheck.h"

#include "Data/Loading/DbErrors.h"

void ThrowMissingRace(const LRaceCategory& race, const char* table)
{
  ThrowDbFormatted("LRaceCategory: Error missing race '%s' in table '%s'", race.GetText(), table);
}
