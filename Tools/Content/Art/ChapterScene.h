#pragma once

#include "Content/Art/PngFiles.h"

#include <string>
#include <vector>

// What a campaign chapter's clips show, as its story tells it: the place
// (the ground the map is made of), the goal (a village, a ruin, a war band's
// camp or the foe's capital), the foes that hold it and the prize the ruin
// keeps. Content/Media/ChapterStory.h reads it from the chapter's map;
// Content/Art/ChapterScenePainter.h draws it.
enum class EChapterGround
{
  kOpen,
  kWater,
  kMountain,
  kForest,
  kMixed
};

enum class EChapterGoal
{
  kVillage,
  kRuin,
  kBand,
  kCapital,
  // No chapter's: the open field where the lords of a skirmish meet, the
  // banners of the four races planted round a cairn.
  kField
};

enum class EChapterPrize
{
  kNone,
  kArmour,
  kJewel,
  kWeapon,
  kBanner,
  kValuable,
  kMagic
};

// The figures the painter draws for the goal's defenders.
enum class EChapterFigure
{
  kFighter,
  kArcher,
  kMage,
  kLeader,
  kGuardian,
  kOrc,
  kGoblin,
  kWolf,
  kBandit,
  kBrute,
  kChief
};

struct SChapterFigure
{
  EChapterFigure kind = EChapterFigure::kFighter;
  // 0 humans .. 3 undead, 4 neutrals.
  int race = 4;
  // The unit type it shows, and that unit's own figure where the art gives
  // one (null: a figure drawn by its kind).
  std::string unit = {};
  const SRgbaPicture* picture = nullptr;
};

struct SChapterScene
{
  int race = 0;    // the lord's
  int foeRace = 3; // the foe lord's
  EChapterGround ground = EChapterGround::kOpen;
  EChapterGoal goal = EChapterGoal::kVillage;
  std::vector<SChapterFigure> guards;
  EChapterPrize prize = EChapterPrize::kNone;
  // The scenario's own number: where the hills rise and the houses stand.
  int seed = 0;
  // The hour of the chapter's sky, 0 .. 3, which its place in the
  // campaigns gives: two chapters of one foe and ground differ in it.
  int hour = 0;
};

// The three moments a chapter has a clip for: its briefing, its victory
// and its defeat.
enum class EChapterMoment
{
  kBriefing,
  kWon,
  kLost
};
