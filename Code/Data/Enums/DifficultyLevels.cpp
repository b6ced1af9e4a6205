/*
 * Ranks difficulties by their place in a fixed list of the named constants, not by the identifiers
 * in the file.
 */
#include "Data/Enums/DifficultyLevels.h"

#include "Data/Enums/Enumerations.h"

int DifficultyIndex(const LDifficultyLevel& difficulty)
{
  const LDifficultyLevel* levels[kDifficultyCount] = {&LDifficultyLevel::L_EASY, &LDifficultyLevel::L_AVERAGE,
                                                      &LDifficultyLevel::L_HARD,
                                                      &LDifficultyLevel::L_VERY_HARD};
  for (int i = 0; i < kDifficultyCount; ++i)
  {
    // Both sides must be bound, since two unbound values share the identifier -1 and would compare
    // equal.
    if (difficulty.IsBound() && levels[i]->IsBound() && *levels[i] == difficulty)
    {
      return i;
    }
  }
  return -1;
}

const LDifficultyLevel& HarderDifficulty(const LDifficultyLevel& a, const LDifficultyLevel& b)
{
  // On a tie, a is returned.
  return DifficultyIndex(b) > DifficultyIndex(a) ? b : a;
}
