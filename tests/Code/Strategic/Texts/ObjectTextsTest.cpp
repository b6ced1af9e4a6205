// The words for amounts, attack sources, immunities and leader abilities,
// over a text table whose entries repeat their own identifiers.
#include "Strategic/Texts/ObjectTexts.h"

#include "App/Startup/LoadInterfText.h"
#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/CLogFile.h"
#include "Content/Tables/DbfTools.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Interface/Texts/InterfText.h"
#include "SampleGlobals.h"
#include "TestFiles.h"
#include "UnitTypeMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using testing::_;
using testing::NiceMock;
using testing::Return;

namespace
{
using zvtest::MockAttack;
using zvtest::MockLeader;
using zvtest::MockSoldier;

// Every text the helpers use, worded as its own identifier (the amounts
// with their placeholder), in a table of the test's own folder.
class ObjectTextsTest : public testing::Test
{
protected:
  // The steps build on each other: the globals come first because the named values must be bound
  // before a text is chosen by them, then the folder, the CSV in it, the table made from that CSV,
  // and last the loaded texts. A failed ASSERT returns from here at once, so the test body does
  // not run on a half-built table.
  void SetUp() override
  {
    // The game data binds the named values the texts are chosen by.
    ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
    // Seed and test name both go into the folder name, so two tests of this fixture do not write
    // over each other's table and log.
    m_dir = std::filesystem::temp_directory_path() /
            ("zv-objecttexts-" +
             std::to_string(static_cast<long>(::testing::UnitTest::GetInstance()->random_seed())) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
    // The header gives each column as name, type and width. Ten characters hold exactly one
    // identifier such as X005TA0055.
    std::string rows = "TXT_ID:C:10,ENGLISH:C:254,FRENCH:C:254,GERMAN:C:254\n";
    // The amount texts carry %QTY%, so a test sees both which text was picked and which number
    // went in: an amount of 5 turns "X005TA0055=%QTY%" into "X005TA0055=5".
    for (const char* id : {"X005TA0055", "X005TA0056", "X005TA0057", "X005TA0058", "X005TA0059"})
    {
      rows += std::string(id) + "," + id + "=%QTY%,,\n";
    }
    // These texts have no placeholder and read as their bare identifier. The two commas at the end
    // of a row leave the French and German columns empty.
    for (const char* id : {"X005TA0145", "X005TA0146", "X005TA0147", "X005TA0148", "X005TA0149", "X005TA0150",
                           "X005TA0151", "X005TA0152", "X005TA0469", "X005TA0473", "X005TA0181", "X005TA0182",
                           "X005TA0183", "X005TA0184", "X005TA0359", "X005TA0256"})
    {
      rows += std::string(id) + "," + id + ",,\n";
    }
    const std::string csv = (m_dir / "Tapp.csv").string();
    zvtest::WriteFile(csv, rows);
    std::string error;
    ASSERT_TRUE(BuildDbfFromCsv((m_dir / "Tapp.dbf").string(), {csv}, error)) << error;
    m_log = std::make_unique<CLogFile>((m_dir / "test.log").string().c_str());
    // Language 0 has to select the ENGLISH column, the one column the rows fill; with another
    // column the texts would come back empty.
    const InterfTextLoadResult loaded = LoadInterfText("Tapp.dbf", m_dir.string().c_str(), 0, m_log.get());
    ASSERT_TRUE(loaded.ok) << loaded.message.c_str();
  }

  // The texts go first, then the log that was passed to their loader, and the folder last: the log
  // file lies inside it, and on Windows an open file cannot be removed.
  void TearDown() override
  {
    ReleaseInterfText();
    m_log.reset();
    std::filesystem::remove_all(m_dir);
  }

  std::filesystem::path m_dir;
  std::unique_ptr<CLogFile> m_log;
};

// The arguments fill slots 0 to 4 in the order given, which is not the order of the printed text:
// CurrencyText starts with slot 0 and then goes from slot 4 down to slot 1.
CCurrency Amounts(int g, int r, int y, int e, int w)
{
  CCurrency currency;
  currency.Clear();
  currency.Set(0, g);
  currency.Set(1, r);
  currency.Set(2, y);
  currency.Set(3, e);
  currency.Set(4, w);
  return currency;
}

// Slots at zero are left out together with their separator, so 5 in slot 0 and 3 in slot 4 give
// two parts with one comma. With all slots at zero the result is a plain "0" and not an empty
// text.
TEST_F(ObjectTextsTest, CurrencyNamesTheAmountsAboveZeroGoldFirstThenWhiteEarthYellowRed)
{
  const struct
  {
    CCurrency currency;
    std::string text;
  } cases[] = {
      {Amounts(0, 0, 0, 0, 0), "0"},
      {Amounts(5, 0, 0, 0, 3), "X005TA0055=5, X005TA0056=3"},
      {Amounts(0, 1, 2, 3, 4), "X005TA0056=4, X005TA0057=3, X005TA0058=2, X005TA0059=1"},
      {Amounts(9999, 0, 0, 0, 0), "X005TA0055=9999"},
      {Amounts(0, 0, 7, 0, 0), "X005TA0058=7"},
  };
  for (const auto& c : cases)
  {
    // The old content shows that the helper replaces the text it is given instead of appending to
    // it.
    ky_string out("left over");
    EXPECT_EQ(std::string(CurrencyText(c.currency, out).c_str()), c.text);
  }
}

// A null source is valid input and has a text of its own, X005TA0473, while each of the eight
// sources maps to its own identifier.
TEST_F(ObjectTextsTest, AttackSourcesByTheirTextAndNoneForNull)
{
  const struct
  {
    const LAttackSource* source;
    const char* text;
  } cases[] = {
      {nullptr, "X005TA0473"},
      {&LAttackSource::L_WEAPON, "X005TA0145"},
      {&LAttackSource::L_MIND, "X005TA0146"},
      {&LAttackSource::L_LIFE, "X005TA0147"},
      {&LAttackSource::L_DEATH, "X005TA0148"},
      {&LAttackSource::L_FIRE, "X005TA0149"},
      {&LAttackSource::L_WATER, "X005TA0150"},
      {&LAttackSource::L_AIR, "X005TA0151"},
      {&LAttackSource::L_EARTH, "X005TA0152"},
  };
  for (const auto& c : cases)
  {
    ky_string out("left over");
    EXPECT_STREQ(AttackSourceText(c.source, out).c_str(), c.text);
    // An attack record's own source reads the same.
    if (c.source != nullptr)
      EXPECT_STREQ(AttackSourceText(zvtest::RecordValue(*c.source), out).c_str(), c.text);
  }
}

// The soldier is always immune to fire and mind, once to weapons and air:
// each list keeps the source order, and an empty list says "none". The
// soldier answers values of its own, as a loaded unit type does.
TEST_F(ObjectTextsTest, ImmunitiesAndWardsListTheirSourcesInOrder)
{
  // The catch-all answer is set first. gmock tries the newest matching ON_CALL first, so the
  // settings for single sources further down override it and the other sources stay not immune.
  NiceMock<MockSoldier> soldier;
  ON_CALL(soldier, GetImmunity(_)).WillByDefault(Return(&LImmuneCat::L_NOTIMMUNE));
  ky_string out;
  EXPECT_STREQ(ImmunityText(soldier, out).c_str(), "X005TA0469");
  EXPECT_STREQ(WardText(soldier, out).c_str(), "X005TA0469");

  // The matcher compares pointers, so this answer is given only when the helper asks with the
  // address of the constant itself. The answer is a separate record, which the helper must compare
  // by value.
  ON_CALL(soldier, GetImmunity(&LAttackSource::L_FIRE))
      .WillByDefault(Return(zvtest::RecordValue(LImmuneCat::L_ALWAYS)));
  ON_CALL(soldier, GetImmunity(&LAttackSource::L_MIND))
      .WillByDefault(Return(zvtest::RecordValue(LImmuneCat::L_ALWAYS)));
  // Fire was set before mind, yet mind is listed first: the order comes from the helper's run
  // through the sources, not from the order of these settings.
  EXPECT_STREQ(ImmunityText(soldier, out).c_str(), "X005TA0146, X005TA0149");
  EXPECT_STREQ(WardText(soldier, out).c_str(), "X005TA0469");

  ON_CALL(soldier, GetImmunity(&LAttackSource::L_AIR))
      .WillByDefault(Return(zvtest::RecordValue(LImmuneCat::L_ONCE)));
  ON_CALL(soldier, GetImmunity(&LAttackSource::L_WEAPON))
      .WillByDefault(Return(zvtest::RecordValue(LImmuneCat::L_ONCE)));
  // A source lands in just one of the lists: "always" goes to the immunities and "once" to the
  // wards, so the two new sources leave the first list unchanged.
  EXPECT_STREQ(ImmunityText(soldier, out).c_str(), "X005TA0146, X005TA0149");
  EXPECT_STREQ(WardText(soldier, out).c_str(), "X005TA0145, X005TA0151");
}

// In the second case three abilities give two lines, so a line is not owed to each ability.
// X005TA0256 stands for movement and needs plain, forest and water together; the last case has two
// of them and gets no line.
TEST_F(ObjectTextsTest, LeaderAbilitiesOneLineEachAndFreeMovementOnlyOnAllThreeGrounds)
{
  const struct
  {
    std::vector<const LLeaderAbility*> abilities;
    std::vector<const LGroundCategory*> grounds;
    std::vector<std::string> lines;
  } cases[] = {
      {{}, {}, {}},
      {{&LLeaderAbility::L_ROD, &LLeaderAbility::L_WAND_SCROLL_USE, &LLeaderAbility::L_INCORRUPTIBLE},
       {},
       {"X005TA0181", "X005TA0359"}},
      {{&LLeaderAbility::L_JEWELRY_USE, &LLeaderAbility::L_BANNER_USE, &LLeaderAbility::L_WEAPON_ARMOR_USE},
       {&LGroundCategory::L_PLAIN, &LGroundCategory::L_FOREST, &LGroundCategory::L_WATER},
       {"X005TA0182", "X005TA0183", "X005TA0184", "X005TA0256"}},
      {{}, {&LGroundCategory::L_PLAIN, &LGroundCategory::L_FOREST}, {}},
  };
  for (const auto& c : cases)
  {
    NiceMock<MockLeader> leader;
    for (const LLeaderAbility* ability : c.abilities)
    {
      // An ability that is not set here answers false, gmock's default for bool, so each case
      // lists just what the leader has.
      ON_CALL(leader, HasLeaderAbility(ability)).WillByDefault(Return(true));
    }
    for (const LGroundCategory* ground : c.grounds)
    {
      ON_CALL(leader, HasMoveAbility(ground)).WillByDefault(Return(true));
    }
    // The old line must be gone afterwards, also in the cases that expect no lines at all.
    std::vector<ky_string> lines{ky_string("left over")};
    LeaderAbilityLines(leader, lines);
    std::vector<std::string> texts;
    for (const ky_string& line : lines)
    {
      texts.emplace_back(line.c_str());
    }
    EXPECT_EQ(texts, c.lines);
  }
}

// Damage and drain report the damage quantity, heal the healing quantity, and the other classes
// listed report 0 although the attack has both quantities set. The values 40 and 25 differ so that
// a mix-up of the two would show.
TEST(ObjectAmounts, AttackAmountByItsClass)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  const struct
  {
    const LAttackClass* kind;
    int amount;
  } cases[] = {
      {&LAttackClass::L_DAMAGE, 40},      {&LAttackClass::L_DRAIN, 40},   {&LAttackClass::L_HEAL, 25},
      {&LAttackClass::L_FEAR, 0},         {&LAttackClass::L_PARALYZE, 0}, {&LAttackClass::L_PETRIFY, 0},
      {&LAttackClass::L_BOOST_DAMAGE, 0},
  };
  for (const auto& c : cases)
  {
    // The attack answers a class of its own, as a loaded attack does.
    NiceMock<MockAttack> attack;
    ON_CALL(attack, GetAttackClass()).WillByDefault(Return(zvtest::RecordValue(*c.kind)));
    ON_CALL(attack, GetQtyDamage()).WillByDefault(Return(40));
    ON_CALL(attack, GetQtyHeal()).WillByDefault(Return(25));
    EXPECT_EQ(AttackAmountByClass(attack), c.amount);
  }
}
}
