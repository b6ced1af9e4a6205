/*
 * Finds a level's text identifier by comparing it with a table of four known levels. An unbound
 * level is answered before any comparison.
 */
#include "App/Texts/DifficultyTexts.h"

#include "App/Texts/MenuTextIds.h"
#include "Data/Enums/Enumerations.h"

const char* DifficultyTextId(const LDifficultyLevel& level)
{
  if (!level.IsBound())
    return TextId::kDifficultyUnknown;
  // The rows hold addresses of the level constants, which are read only when compared.
  const struct
  {
    const LDifficultyLevel* level;
    const char* text;
  } names[] = {{&LDifficultyLevel::L_EASY, TextId::kDifficultyEasy},
               {&LDifficultyLevel::L_AVERAGE, TextId::kDifficultyAverage},
               {&LDifficultyLevel::L_HARD, TextId::kDifficultyHard},
               {&LDifficultyLevel::L_VERY_HARD, TextId::kDifficultyVeryHard}};
  for (const auto& name : names)
    if (level == *name.level)
      return name.text;
  return TextId::kDifficultyUnknown;
}
