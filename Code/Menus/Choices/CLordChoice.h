#pragma once

#include "Data/Enums/Enumerations.h"

#include <string>

// The lord menu's three wheels (lord type, difficulty, portrait) and the
// rule for the lord's name. Each wheel turns one step per click and wraps.
class CLordChoice
{
public:
  static constexpr int kLordCount = 3;
  static constexpr int kPortraitCount = 4;

  // The difficulty wheel has as many levels as the difficulty table.
  explicit CLordChoice(int difficultyCount);

  void NextLord() { m_lord = (m_lord + 1) % kLordCount; }
  void NextDifficulty() { m_difficulty = (m_difficulty + 1) % m_difficultyCount; }
  void NextPortrait() { m_portrait = (m_portrait + 1) % kPortraitCount; }
  void SetDifficulty(int index);

  int GetLord() const { return m_lord; }
  int GetDifficulty() const { return m_difficulty; }
  int GetPortrait() const { return m_portrait; }

  static const char* LordVideo(int index);
  static const char* LordText(int index);
  static const char* DifficultyVideo(int index);
  static const char* DifficultyText(int index);
  // "huface1": the race's two letters, then the portrait's number.
  static std::string PortraitVideo(const char* raceLetters, int index);
  // The race's two letters of the portrait clips.
  static const char* RaceLetters(const LRaceCategory& race);
  // The name without leading and trailing blanks; empty means refused.
  static std::string TrimmedName(const std::string& typed);

private:
  int m_difficultyCount;
  int m_lord = 0;
  int m_difficulty = 0;
  int m_portrait = 0;
};
