#pragma once

class LDifficultyLevel;

// The four difficulty levels a table gives one column each, from easy to very
// hard.
constexpr int kDifficultyCount = 4;

// The place of the difficulty among the four levels (0 easy .. 3 very hard),
// or -1 for any other value and while the levels are not bound.
int DifficultyIndex(const LDifficultyLevel& difficulty);
// The harder of two difficulties; a level outside the four gives way to the
// other.
const LDifficultyLevel& HarderDifficulty(const LDifficultyLevel& a, const LDifficultyLevel& b);
