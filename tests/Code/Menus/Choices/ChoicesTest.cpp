/*
 * Checks the two models behind the choice of race and lord without any menu or video player. The
 * turntable names the video to play and is told by ShowCurrent that it has finished; the tests
 * repeat this until it stops turning and compare the videos asked for. The lord choice is a set of
 * wheels that step forward and wrap, plus the trimming of the typed name.
 */
#include "Menus/Choices/CLordChoice.h"
#include "Menus/Choices/CRaceTurntable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Runs the turntable until it stands still (each turning video played to
// its end), writing down the videos it asked for.
std::vector<std::string> Settle(CRaceTurntable& table)
{
  // The video already asked for is noted before the loop, so the list starts with the first turn
  // and ends with the video on which the table rests.
  std::vector<std::string> videos{table.GetVideo()};
  // The limit of 20 makes a table that never stops fail the comparison instead of hanging the
  // test.
  for (int i = 0; i < 20 && table.IsTurning(); ++i)
  {
    table.ShowCurrent();
    videos.push_back(table.GetVideo());
  }
  return videos;
}

TEST(RaceTurntable, OpensOnTheFirstOfferedRaceTurningPastTheOthers)
{
  // With only index 2 offered, two turning videos lead from 0 over 1 to 2, then the resting video
  // follows. When index 0 is offered there is no turn at all.
  const struct
  {
    std::array<bool, 4> offered;
    std::vector<std::string> videos;
    int index;
  } cases[] = {
      {{true, true, true, true}, {"intgodhu"}, 0},
      {{false, false, true, false}, {"godthuhe", "godthedw", "intgoddw"}, 2},
      {{false, false, false, true}, {"godthuhe", "godthedw", "godtdwun", "intgodun"}, 3},
  };
  for (const auto& c : cases)
  {
    CRaceTurntable table(c.offered);
    table.ShowCurrent();
    EXPECT_EQ(Settle(table), c.videos);
    EXPECT_EQ(table.GetIndex(), c.index);
    EXPECT_TRUE(table.IsShowingRace());
  }
}

TEST(RaceTurntable, ContinueShowsOnlyWhenTheTurnStops)
{
  CRaceTurntable table({false, false, true, false});
  table.ShowCurrent();
  EXPECT_TRUE(table.IsTurning());
  EXPECT_FALSE(table.IsShowingRace());
}

TEST(RaceTurntable, TurnsBothWaysWrappingAndSkippingRacesNotOffered)
{
  CRaceTurntable table({true, false, true, true});
  table.ShowCurrent();
  // Going back from index 0 wraps to 3.
  table.Previous();
  EXPECT_EQ(table.GetVideo(), "godthuun");
  EXPECT_EQ(Settle(table).back(), "intgodun");
  EXPECT_EQ(table.GetIndex(), 3);
  table.Next();
  EXPECT_EQ(table.GetVideo(), "godtunhu");
  // The index changes when the turn starts, not when its video ends. The second Next therefore
  // sets out from 0 although the first turn was never played out.
  EXPECT_EQ(table.GetIndex(), 0);
  table.Next(); // heretic is not offered: on to the dwarf
  EXPECT_EQ(Settle(table), (std::vector<std::string>{"godthuhe", "godthedw", "intgoddw"}));
}

TEST(RaceTurntable, NoRaceOfferedStopsAfterOneFullTurn)
{
  CRaceTurntable table({false, false, false, false});
  table.ShowCurrent();
  std::vector<std::string> videos = Settle(table);
  EXPECT_TRUE(table.IsExhausted());
  EXPECT_FALSE(table.IsTurning());
  EXPECT_FALSE(table.IsShowingRace());
  EXPECT_EQ(videos.size(), 4u); // three turns, then it stops
  // The fourth entry is the empty name that an exhausted table gives in place of a resting video.
  EXPECT_EQ(videos.back(), "");
  // Once exhausted, the table does not start another search.
  table.Next();
  EXPECT_FALSE(table.IsTurning());
}

TEST(LordChoice, WheelsWrapAtTheirEnds)
{
  CLordChoice choice(4);
  std::string lords, levels, faces;
  // Five rounds take every wheel past its end: the three lords start again in round four, the four
  // levels and portraits in round five.
  for (int i = 0; i < 5; ++i)
  {
    lords += std::string(CLordChoice::LordVideo(choice.GetLord())) + " ";
    levels += std::string(CLordChoice::DifficultyVideo(choice.GetDifficulty())) + " ";
    faces += CLordChoice::PortraitVideo("dw", choice.GetPortrait()) + " ";
    choice.NextLord();
    choice.NextDifficulty();
    choice.NextPortrait();
  }
  EXPECT_EQ(lords, "warrior mage diplomat warrior mage ");
  EXPECT_EQ(levels, "easy average hard veryhard easy ");
  EXPECT_EQ(faces, "dwface1 dwface2 dwface3 dwface4 dwface1 ");
  EXPECT_STREQ(CLordChoice::DifficultyText(3), "X006TA0060");
  EXPECT_STREQ(CLordChoice::LordText(2), "X005TA0464");
}

TEST(LordChoice, ADifficultyTableOfFewerLevelsWrapsEarlier)
{
  CLordChoice choice(2);
  choice.NextDifficulty();
  choice.NextDifficulty();
  EXPECT_EQ(choice.GetDifficulty(), 0);
  // A level beyond the table must end up inside it; with two levels the result is index 1.
  choice.SetDifficulty(9);
  EXPECT_EQ(choice.GetDifficulty(), 1);
}

TEST(LordChoice, ABlankNameIsRefusedAndBlanksAroundAreTrimmedForTheCheck)
{
  // Tabs count as blanks, and blanks inside a name are kept. A name that trims to nothing is the
  // refused one.
  const struct
  {
    const char* typed;
    const char* trimmed;
  } cases[] = {{"", ""},        {"   ", ""}, {"\t \t", ""}, {"  Orlen", "Orlen"}, {"Orlen  ", "Orlen"},
               {" A b ", "A b"}};
  for (const auto& c : cases)
    EXPECT_EQ(CLordChoice::TrimmedName(c.typed), c.trimmed) << '"' << c.typed << '"';
}

} // namespace
