/*
 * Holds the positions of the lord menu's wheels and looks up the clips and texts that belong to
 * them. The lookups are static and take an index from the caller, so they work without the wheels'
 * state. Lookups by index clamp first, so a bad index gives the nearest entry instead of reading
 * outside a table.
 */
#include "Menus/Choices/CLordChoice.h"

#include "App/Texts/MenuTextIds.h"

namespace
{

const char* const kLordVideos[CLordChoice::kLordCount] = {"warrior", "mage", "diplomat"};
// Matches kLordVideos entry by entry; the ids are not in ascending order and must not be sorted.
const char* const kLordTexts[CLordChoice::kLordCount] = {"X005TA0463", "X005TA0465", "X005TA0464"};
const char* const kDifficultyVideos[] = {"easy", "average", "hard", "veryhard"};
const char* const kDifficultyTexts[] = {TextId::kDifficultyEasy, TextId::kDifficultyAverage,
                                        TextId::kDifficultyHard, TextId::kDifficultyVeryHard};
// Has to equal the length of both difficulty tables, since the clamp trusts it.
constexpr int kDifficultyRows = 4;

// With a count of 3, -1 gives 0 and 7 gives 2. The count must be at least 1.
int Clamp(int index, int count)
{
  return index < 0 ? 0 : index >= count ? count - 1 : index;
}

} // namespace

// Kept within 1 and 4: a count of 0 would make NextDifficulty divide by zero, and more than 4
// would go past the tables.
CLordChoice::CLordChoice(int difficultyCount)
    : m_difficultyCount(difficultyCount < 1                 ? 1
                        : difficultyCount > kDifficultyRows ? kDifficultyRows
                                                            : difficultyCount)
{
}

void CLordChoice::SetDifficulty(int index)
{
  m_difficulty = Clamp(index, m_difficultyCount);
}

const char* CLordChoice::LordVideo(int index)
{
  return kLordVideos[Clamp(index, kLordCount)];
}

const char* CLordChoice::LordText(int index)
{
  return kLordTexts[Clamp(index, kLordCount)];
}

const char* CLordChoice::DifficultyVideo(int index)
{
  return kDifficultyVideos[Clamp(index, kDifficultyRows)];
}

const char* CLordChoice::DifficultyText(int index)
{
  return kDifficultyTexts[Clamp(index, kDifficultyRows)];
}

// Letters "he" and index 0 give "heface1"; an index of 9 is clamped to 3 and gives "heface4". The
// letters must not be null.
std::string CLordChoice::PortraitVideo(const char* raceLetters, int index)
{
  return std::string(raceLetters) + "face" + std::to_string(Clamp(index, kPortraitCount) + 1);
}

const char* CLordChoice::RaceLetters(const LRaceCategory& race)
{
  if (race == LRaceCategory::L_HERETIC)
    return "he";
  if (race == LRaceCategory::L_UNDEAD)
    return "un";
  if (race == LRaceCategory::L_DWARF)
    return "dw";
  // Also the answer for any race not tested above.
  return "hu";
}

// Two blanks, "Ann B" and a tab give first 2 and last 6, so five characters remain; the blank
// inside stays.
std::string CLordChoice::TrimmedName(const std::string& typed)
{
  const char* blanks = " \t";
  std::size_t first = typed.find_first_not_of(blanks);
  if (first == std::string::npos)
    return {};
  std::size_t last = typed.find_last_not_of(blanks);
  return typed.substr(first, last - first + 1);
}
