/*
 * Checks the rules of battle playback as plain functions: the outcome of a hit goes in, and text
 * ids, faces, tints, sound counts or an end text come out. Most tests walk a table of cases and
 * stream the case name into the failure message, so a broken row can be told from the rest. The
 * last test drives CBatFinish instead, which keeps state between calls, so there the order of the
 * calls is what is tested.
 */
#include "Strategic/Battle/Playback/PlaybackRules.h"
#include "Strategic/Battle/Playback/CBatFinish.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace PlaybackRules;

TEST(PlaybackRules, EachHitShowsItsTextAndFace)
{
  const struct
  {
    const char* name;
    bool resisted, wardOnce, missed;
    Kind kind;
    int value;
    const char* textId;
    const char* damage;
    int face;
    bool timed;
  } cases[] = {
      {"warded once", true, true, false, Kind::Damage, 30, "X008TA0011", "", kFaceResisted, true},
      {"immune", true, false, false, Kind::Damage, 30, "X008TA0002", "", kFaceResisted, true},
      {"missed", false, false, true, Kind::Damage, 30, "X008TA0001", "", kFaceMissed, true},
      {"damage", false, false, false, Kind::Damage, 30, "X008TA0004", "-30", kFaceHit, true},
      {"drain", false, false, false, Kind::Drain, 12, "X008TA0004", "-12", kFaceHit, true},
      {"heal", false, false, false, Kind::Heal, 25, "X008TA0004", "+25", kFaceHealed, true},
      {"boost", false, false, false, Kind::BoostDamage, 0, "X008TA0003", "", kFaceBoosted, true},
      {"fear", false, false, false, Kind::Fear, 0, "X008TA0007", "", kFaceHit, true},
      {"paralysis", false, false, false, Kind::Paralyze, 0, "X008TA0004", "", kFaceParalysed, false},
      {"petrification", false, false, false, Kind::Petrify, 0, "X008TA0004", "", kFaceParalysed, false},
  };
  for (const auto& c : cases)
  {
    // The first three rows pass a damage of 30 yet expect an empty damage text: a resisted or
    // missed hit decides the look before kind and value count. wardOnce then only picks another
    // text for the resisted hit, with the same face.
    const EntryLook look = LookOf(c.resisted, c.wardOnce, c.missed, c.kind, c.value);
    EXPECT_STREQ(look.textId, c.textId) << c.name;
    EXPECT_EQ(look.damage, c.damage) << c.name;
    EXPECT_EQ(look.faceMode, c.face) << c.name;
    EXPECT_EQ(look.timed, c.timed) << c.name;
  }
  EXPECT_EQ(HitPointChange(Kind::Heal, 25), 25);
  EXPECT_EQ(HitPointChange(Kind::Damage, 25), -25);
  EXPECT_EQ(TintSeriesOf(Kind::Heal), kHealTint);
  EXPECT_EQ(TintSeriesOf(Kind::Drain), kDamageTint);
  // Fear changes no hit points, and -1 stands for no tint series.
  EXPECT_EQ(TintSeriesOf(Kind::Fear), -1);
}

TEST(PlaybackRules, EffectTextsReplaceTheFirstPlaceholderAndStopAt255Characters)
{
  EXPECT_EQ(FillText("%DAMAGE%", "%DAMAGE%", "-30"), "-30");
  EXPECT_EQ(FillText("Frightened%DAMAGE%", "%DAMAGE%", ""), "Frightened");
  // The second placeholder stays in the text as it is, so a pattern can carry one value per call.
  EXPECT_EQ(FillText("%DAMAGE% %DAMAGE%", "%DAMAGE%", "+4"), "+4 %DAMAGE%");
  EXPECT_EQ(FillText("+%GAIN% XP", "%GAIN%", "120"), "+120 XP");
  // 300 letters pass the limit before the placeholder is reached, so the cut must also hold for
  // the pattern's own text, not just for the value put in.
  const std::string longPattern(300, 'x');
  EXPECT_EQ(FillText(longPattern + "%DAMAGE%", "%DAMAGE%", "-1").size(), kMaxEffectText);
  EXPECT_EQ(FillText("%DAMAGE%", "%DAMAGE%", std::string(400, '9')), std::string(255, '9'));
}

TEST(PlaybackRules, HitSoundsPlayOnceForOneUnitAndTwiceForMore)
{
  const CKelmoraID spearman("G000UU1011");
  const CKelmoraID archer("G000UU1021");
  const CKelmoraID mage("G000UU1031");
  const struct
  {
    const char* name;
    // One entry per struck unit, so a type hit three times stands here three times.
    std::vector<CKelmoraID> struck;
    bool heal;
    // Unit type and how often its sound plays, in the order in which the types were first struck.
    std::vector<std::pair<CKelmoraID, int>> hits;
    int individual;
  } cases[] = {
      {"one unit", {spearman}, false, {{spearman, 1}}, 1},
      {"three units of one type", {spearman, spearman, spearman}, false, {{spearman, 2}}, 2},
      {"two types, one unit each", {spearman, archer}, false, {{spearman, 1}, {archer, 1}}, 2},
      {"three types", {spearman, archer, mage}, false, {{spearman, 1}, {archer, 1}, {mage, 1}}, 2},
      {"a heal plays no hit sound", {spearman, archer}, true, {}, 2},
      {"nobody struck", {}, false, {}, 0},
  };
  for (const auto& c : cases)
  {
    // Both counts stop at two: three spearmen give {spearman, 2}, and three different types give
    // one play each but an individual count of 2. A heal empties the hits and leaves the
    // individual count as it would be.
    const HitSounds sounds = PlanHitSounds(c.struck, c.heal);
    EXPECT_EQ(sounds.hits, c.hits) << c.name;
    EXPECT_EQ(sounds.individual, c.individual) << c.name;
  }
}

TEST(PlaybackRules, OnlyAStrikerWithoutTargetIsToldWhyAndTheEndNamesTheLocalSidesFate)
{
  EXPECT_STREQ(NoTargetHintId(false, false), "X008TA0012");
  EXPECT_EQ(NoTargetHintId(false, true), nullptr);
  EXPECT_EQ(NoTargetHintId(true, false), nullptr);

  struct Case
  {
    bool attackerWon, localAttacks, localDefends;
    const char* text;
  };
  // A local side gets 0013 when it wins and 0014 when it loses, whether it attacks or defends.
  // With no local side the text depends on the attacker's result alone, 0015 or 0016.
  const Case cases[] = {
      {true, true, false, "X008TA0013"},  {false, true, false, "X008TA0014"},
      {false, false, true, "X008TA0013"}, {true, false, true, "X008TA0014"},
      {true, false, false, "X008TA0015"}, {false, false, false, "X008TA0016"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(BattleEndTextId(c.attackerWon, c.localAttacks, c.localDefends), c.text)
        << c.attackerWon << c.localAttacks << c.localDefends;
}

TEST(PlaybackRules, AResultFinishesOnTheSecondIdlePassAfterItsLastStep)
{
  CBatFinish finish;
  EXPECT_FALSE(finish.Step()) << "nothing started";
  // Starts are counted, so two of them need two Done calls before the countdown is set.
  finish.Start();
  finish.Start();
  finish.Done();
  EXPECT_FALSE(finish.Step()) << "one step still runs";
  finish.Done();
  EXPECT_EQ(finish.GetCountdown(), 2);
  EXPECT_TRUE(finish.Step());
  EXPECT_FALSE(finish.Step()) << "reported once";
  // With nothing running, this Done must neither make the count negative nor set the countdown
  // again, or the same result would be reported twice.
  finish.Done();
  EXPECT_EQ(finish.GetRunning(), 0) << "an extra end does not go below 0";
  EXPECT_EQ(finish.GetCountdown(), 0);
  finish.Arm();
  EXPECT_TRUE(finish.Step()) << "armed at once";
}
}
