// The spell and wand aims: the cursor each answer of the rules' checks
// shows, the refusals a click explains, and the spells whose targets the
// marker shows.
#include "ScenarioFixture.h"
#include "VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Strategic/Tasks/CTaskCastSpell.h"
#include "Strategic/Tasks/CTaskCastWandScroll.h"
#include "Strategic/Tasks/StratCursors.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// 0 is a target; 1 off the map; 6 a spell that needs a stack where none
// stands; the others the rules' refusals.
TEST(CastTargetsTest, EachAnswerOfTheChecksShowsItsCursorAndItsExplanation)
{
  const struct
  {
    int code;
    int spellCursor;
    int wandCursor;
    const char* text;
  } cases[] = {
      {0, StratCursor::kValidTarget, StratCursor::kValidTarget, nullptr},
      {1, StratCursor::kInvalidTarget, StratCursor::kPlain, nullptr},
      {3, StratCursor::kInvalidTarget, StratCursor::kPlain, "X005TA0670"},
      {5, StratCursor::kInvalidTarget, StratCursor::kPlain, "X005TA0671"},
      {6, StratCursor::kPlain, StratCursor::kPlain, nullptr},
      {7, StratCursor::kInvalidTarget, StratCursor::kPlain, nullptr},
      {14, StratCursor::kInvalidTarget, StratCursor::kPlain, "X005TA0672"},
      {15, StratCursor::kInvalidTarget, StratCursor::kPlain, "X005TA0673"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(CTaskCastSpell::ChooseCursor(c.code), c.spellCursor) << "spell, code " << c.code;
    EXPECT_EQ(CTaskCastWandScroll::ChooseCursor(c.code), c.wandCursor) << "wand, code " << c.code;
    const char* text = CTaskCastTarget::RefusalText(c.code);
    EXPECT_EQ(std::string(text != nullptr ? text : "-"), std::string(c.text != nullptr ? c.text : "-"))
        << "code " << c.code;
  }
}

// Summons, fog and unfog are cast on a cell like the others, but the marker
// shows no cell as their target.
TEST(CastTargetsTest, OnlySpellsAimedAtWhatStandsThereMarkTheirTargets)
{
  ASSERT_TRUE(zvtest::LoadProcessGlobalData());
  const struct
  {
    const char* what;
    const LSpellCategory& category;
    bool marks;
  } cases[] = {
      {"an attack", LSpellCategory::L_ATTACK, true}, {"a heal", LSpellCategory::L_HEAL, true},
      {"a boost", LSpellCategory::L_BOOST, true},    {"a summons", LSpellCategory::L_SUMMON, false},
      {"fog", LSpellCategory::L_FOG, false},         {"unfog", LSpellCategory::L_UNFOG, false},
  };
  for (const auto& c : cases)
  {
    const CKelmoraID spell = zvtest::VisitorSpell(c.category);
    ASSERT_TRUE(spell.IsValid()) << c.what << ": no such spell in the game data";
    EXPECT_EQ(CTaskCastTarget::MarksTiles(spell), c.marks) << c.what;
  }
}
}
