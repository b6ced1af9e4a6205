#include "Content/Check/ContentCheck.h"
#include "Content/Check/BalanceModel.h"
#include "Content/Tables/ContentTable.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
SpellStats Spell(int category)
{
  SpellStats spell;
  spell.category = category;
  return spell;
}

TEST(BalanceModelTest, UnitWorthFollowsTheStrengthScale)
{
  BalanceModel model(50); // attacks at or below initiative 50 get no speed bonus
  struct Case
  {
    const char* what;
    UnitStats unit;
    double worth;
  } cases[] = {
      // hit points x damage x accuracy / 100
      {"plain fighter", {100, 0, {3, 3, 50, 80, 25, 0, 0}, {}}, 20.0},
      // armour 50 doubles the toughness
      {"armoured", {100, 50, {3, 3, 50, 80, 25, 0, 0}, {}}, 40.0},
      // any target counts twice, all targets six times (the places of a stack)
      {"archer", {100, 0, {3, 2, 50, 80, 25, 0, 0}, {}}, 40.0},
      {"mage", {100, 0, {3, 1, 50, 80, 25, 0, 0}, {}}, 120.0},
      // a drain counts half again its damage
      {"drain", {100, 0, {4, 3, 50, 80, 20, 0, 0}, {}}, 24.0},
      // ten points of initiative above the average add 10%, ten below take 10%
      {"fast", {100, 0, {3, 3, 60, 80, 25, 0, 0}, {}}, 22.0},
      {"slow", {100, 0, {3, 3, 40, 80, 25, 0, 0}, {}}, 18.0},
      // a healer's amount counts three and a half times, always hits, and
      // heals whenever it comes; on all targets half as much again
      {"healer", {100, 0, {5, 2, 10, 0, 0, 20, 0}, {}}, 70.0},
      {"healer of all", {100, 0, {5, 1, 10, 0, 0, 20, 0}, {}}, 105.0},
      // regenerating 25% a turn adds a tenth
      {"regenerates", {100, 0, {3, 3, 50, 80, 25, 0, 0}, {}, 25}, 22.0},
      // immune to weapons always, to fire once: +100% and +7.5% of the hit points
      {"immune", {100, 0, {3, 3, 50, 80, 25, 0, 0}, {{1, 3}, {5, 2}}}, 41.5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(model.UnitWorth(c.unit), c.worth, 0.01) << c.what;
}

TEST(BalanceModelTest, SpellWorthPerCategory)
{
  BalanceModel model(50);
  SpellStats attack = Spell(1), heal = Spell(3), unfog = Spell(7), boost = Spell(4), curse = Spell(2),
             summon = Spell(5);
  attack.damage = 40;
  heal.heal = 50;
  unfog.area = 4;
  boost.modifier = {{3, 0, 20, 0}};
  curse.modifier = {{2, -25, 0, 0}, {7, 0, 0, 3}};
  summon.summonWorth = 120;
  summon.summonLifeTime = 3;
  EXPECT_DOUBLE_EQ(model.SpellWorth(attack), 40);
  EXPECT_DOUBLE_EQ(model.SpellWorth(heal), 40);
  EXPECT_DOUBLE_EQ(model.SpellWorth(unfog), 40);
  EXPECT_DOUBLE_EQ(model.SpellWorth(boost), 40);
  EXPECT_DOUBLE_EQ(model.SpellWorth(curse), 100); // a penalty is worth its size
  EXPECT_DOUBLE_EQ(model.SpellWorth(summon), 60);
}

TEST(BalanceModelTest, PricesAndDeviations)
{
  EXPECT_EQ(BalanceModel::PriceFor(25), 50);
  EXPECT_EQ(BalanceModel::PriceFor(26.5), 55);
  EXPECT_EQ(BalanceModel::PriceFor(0.5), 5);
  EXPECT_DOUBLE_EQ(BalanceModel::DeviationPercent(60, 50), 20);
  EXPECT_DOUBLE_EQ(BalanceModel::DeviationPercent(40, 50), -20);
}

TEST(ContentTableTest, CurrencyAmounts)
{
  EXPECT_EQ(ParseCurrencyAmounts("G0100:R0002:Y0030:E0400:W5000"),
            (std::array<int, 5>{100, 2, 30, 400, 5000}));
  EXPECT_EQ(ParseCurrencyAmounts("G0100:R0002:Y0030:E0400"), (std::array<int, 5>{}));
  EXPECT_EQ(ParseCurrencyAmounts("X0100:R0002:Y0030:E0400:W5000"), (std::array<int, 5>{}));
}

// A copy of the built data in which one table is rebuilt from its source
// with one text replaced, and the check's findings on it.
struct BrokenCase
{
  const char* table;
  const char* from;
  const char* to;
  const char* finding;
};

class ContentCheckBrokenTest : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(ContentCheckBrokenTest, NamesTheFault)
{
  const BrokenCase& c = GetParam();
  zvtest::TempDir dir;
  for (const auto& entry : std::filesystem::directory_iterator(zvtest::RootDir() / "Globals"))
    std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
  std::string csv =
      zvtest::ReadFile(zvtest::SourceDir() / "Content" / "Globals" / (std::string(c.table) + ".csv"));
  size_t at = csv.find(c.from);
  ASSERT_NE(at, std::string::npos) << c.from;
  csv.replace(at, std::string(c.from).size(), c.to);
  zvtest::WriteFile(dir / "edited.csv", csv);
  std::string table = (dir / (std::string(c.table) + ".dbf")).string();
  ASSERT_EQ(
      std::system((zvtest::ToolPath("dbfbuild").string() + " " + table + " " + (dir / "edited.csv").string())
                      .c_str()),
      0);

  ContentCheck check;
  std::string error;
  ASSERT_TRUE(check.Load(dir.Path().string(), error)) << error;
  check.Run(BalanceModel::kTolerancePercent);
  std::string findings;
  for (const std::string& finding : check.GetFindings())
    findings += finding + "\n";
  EXPECT_NE(findings.find(c.finding), std::string::npos) << findings;
}

INSTANTIATE_TEST_SUITE_P(
    Content, ContentCheckBrokenTest,
    ::testing::Values(
        // a dwarf spell paid in orange
        BrokenCase{"GSpells", "1,G0000:R0000:Y0020:E0000", "1,G0000:R0000:Y0000:E0020",
                   "G000SS0010 Stone Skin: CASTING_C is not paid in the mana"},
        // a soldier at twice its price
        BrokenCase{"GUnits",
                   "G000RR0001,1,T,T,1,110,0,0,80,25,G0030:R0000:Y0000:E0000:W0000,G0002:R0000:Y0000:E0000:"
                   "W0000,G0050",
                   "G000RR0001,1,T,T,1,110,0,0,80,25,G0030:R0000:Y0000:E0000:W0000,G0002:R0000:Y0000:E0000:"
                   "W0000,G0100",
                   "G000UU1011 Militiaman: 24 worth per 100 gold"},
        // the Crown's first archer dearer than its worth: within the wider
        // tolerance, but not within a first hire's
        BrokenCase{"GUnits",
                   "G000RR0001,2,T,T,1,70,0,0,80,30,G0040:R0000:Y0000:E0000:W0000,G0003:R0000:Y0000:E0000:"
                   "W0000,G0065",
                   "G000RR0001,2,T,T,1,70,0,0,80,30,G0040:R0000:Y0000:E0000:W0000,G0003:R0000:Y0000:E0000:"
                   "W0000,G0075",
                   "G000UU1021 Bowman: a first hire at 42 worth per 100 gold, -16 % from the model (first "
                   "hires within 10 %)"},
        // a summon without its spell
        BrokenCase{"GSpells", "G000UU1401", "G000UU1402", "G000UU1401 Dawn warden: no spell summons it"},
        // a walking leader with the plain ability
        BrokenCase{"GMAbi", "G000UU1102,2", "G000UU1102,1", "G000UU1102 Ranger: the plain ability"},
        // very hard as generous as hard
        BrokenCase{"GVars", ",1,40,20,0,-15", ",2,40,20,0,0", "hard and very hard"},
        // a capital's morale above a noble action's chance
        BrokenCase{"GAction", "5,40,", "5,30,", "noble action 5: no chance against a capital"},
        // a leader line cut short
        BrokenCase{"GUnits", ",G000UU1131,1,,,", ",,1,,,", "G000UU1101 Captain: the line ends at level 4"},
        // a race's fighter leader worth twice the others' for the same gold
        BrokenCase{"GUnits", "G000UU4101,3,X100TA4101,X101TA4101,G000RR0004,6,T,T,1,145,",
                   "G000UU4101,3,X100TA4101,X101TA4101,G000RR0004,6,T,T,1,290,",
                   "G000UU4101 Revenant: 138 worth per 100 gold, the races' leaders of its line and level"},
        // an upgrade that loses its immunity to death, a leader of the dead without it
        BrokenCase{"GImmu", "G000UU4042,4,3\n", "",
                   "G000UU4042 Wailing matron: loses the immunity to source 4 of Banshee"},
        BrokenCase{"GImmu", "G000UU4101,4,3\n", "",
                   "G000UU4101 Revenant: lacks the immunity to source 4 that every soldier of its race has"},
        // a summon that the blows of another race cannot wound: always warded
        // against death, the Court's source, or against fire, the Covenant's
        BrokenCase{"GImmu", "G000UU1401,4,2\n", "G000UU1401,4,3\n",
                   "G000UU1401 Dawn warden: always immune to 29 of the 36 blows of Pale Court of Sorn"},
        BrokenCase{"GImmu", "G000UU2401,8,3\n", "G000UU2401,8,3\nG000UU2401,5,3\n",
                   "G000UU2401 Hillwalker: always immune to 26 of the 34 blows of Covenant of Ysk"},
        // a summon of level 3 cheaper than the level-1 spells
        BrokenCase{"GSpells", "G000SS0022,5,5,X153TA0028,X153TA0029,X153TA002a,1,",
                   "G000SS0022,5,5,X153TA0028,X153TA0029,X153TA002a,3,",
                   "G000SS0022 Summon Ember Sprite: level 3 costs 10, less than level 1's Hellfire at 20"},
        // a wand that casts a common spell for mana
        BrokenCase{"GItem", "G000SS0046,G0050:R0000", "G000SS0046,G0000:R0020",
                   "G000IG0029 Wand of Lightning: casts in other currencies than its spell Lightning"},
        // a warrior lord researching a summon at the mage lord's price
        BrokenCase{"GSpellR", "G000LO0012,G000SS0007,G0300", "G000LO0012,G000SS0007,G0200",
                   "G000SS0007 Call the Dawn Warden: research by G000LO0012 does not follow level 2"},
        // a priestess who heals the whole company priced like a healer of one
        BrokenCase{"GUnits", "G0008:R0000:Y0000:E0000:W0000,G0175", "G0008:R0000:Y0000:E0000:W0000,G0145",
                   "G000UU1032 Priestess: 62 worth per 100 gold"},
        // a cultist's fire on all counted against three foes of six
        BrokenCase{"GAttacks", "G000AA007e,X103TA0006,X104TA0006,3,5,1,40,80,15,,",
                   "G000AA007e,X103TA0006,X104TA0006,3,5,1,40,80,30,,",
                   "G000UU3031 Cultist: 91 worth per 100 gold"},
        // a slow ogre at a quick one's price, a troll whose healing costs nothing
        BrokenCase{"GAttacks", "G000AA001f,X103TA001f,X104TA001f,3,1,3,30,80,65,,",
                   "G000AA001f,X103TA001f,X104TA001f,3,1,3,5,80,65,,",
                   "G000UU500a Ogre: 29 worth per 100 gold"},
        BrokenCase{"GUnits", "X101TA5005,,4,F,T,1,250,10,25,", "X101TA5005,,4,F,T,1,250,10,99,",
                   "G000UU5005 Troll: 69 worth per 100 gold"},
        // a bone rider that gives what the spectral rider gave
        BrokenCase{"GUnits", "G000RR0004,5,F,T,3,320,20,0,550,210,", "G000RR0004,5,F,T,3,320,20,0,550,135,",
                   "G000UU4053 Bone rider: gives 135 experience to its killer, the model 208"},
        // a blade whose slowness was priced as a gift
        BrokenCase{"GItem",
                   "IWEA02,G0900:", "IWEA02,G1350:", "G000IG0005 Greataxe: costs 1350 gold, the model 880"},
        // a single bite described as poisoning whole ranks
        BrokenCase{"GUnits", "G000UU3054,1,X100TA3054,X101TA3054", "G000UU3054,1,X100TA3054,X101TA3037",
                   "G000UU3054 Pit wyrm: the description speaks of many targets, the attack reaches one"},
        // the fastest noble at twice its price, a guardian twice as tough as the others
        BrokenCase{"GUnits",
                   "X101TA3201,G000RR0003,7,T,F,1,70,0,0,100,30,G0110:R0000:Y0000:E0000:W0000,G0001:"
                   "R0000:Y0000:E0000:W0000,G0180",
                   "X101TA3201,G000RR0003,7,T,F,1,70,0,0,100,30,G0110:R0000:Y0000:E0000:W0000,G0001:"
                   "R0000:Y0000:E0000:W0000,G0360",
                   "G000UU3201 Whisperer: 59 noble worth per 100 gold, the model 100"},
        BrokenCase{"GUnits", "X101TA2301,G000RR0002,6,T,T,1,300,", "X101TA2301,G000RR0002,6,T,T,1,600,",
                   "G000UU2301 Stone warden: worth "}));

// The sample data as built lies within the model's tolerance and keeps the
// rules the model assumes.
TEST(ContentCheckTest, SampleDataPassesTheCheck)
{
  ContentCheck check;
  std::string error;
  ASSERT_TRUE(check.Load((zvtest::RootDir() / "Globals").string(), error)) << error;
  std::string report = check.Run(BalanceModel::kTolerancePercent);
  std::string findings;
  for (const std::string& finding : check.GetFindings())
    findings += finding + "\n";
  EXPECT_TRUE(check.GetFindings().empty()) << findings;
  for (const char* race :
       {"## Velmarch Crown", "## Brannoc Holds", "## Covenant of Ysk", "## Pale Court of Sorn"})
    EXPECT_NE(report.find(race), std::string::npos) << race;
}

// With no tolerance at all the rounded prices stand out, and the program
// says so through its exit status.
TEST(ContentCheckTest, ProgramFailsOutsideTheTolerance)
{
  std::string tool = zvtest::ToolPath("contentcheck").string();
  std::string folder = (zvtest::RootDir() / "Globals").string();
  EXPECT_EQ(std::system(
                (tool + " " + folder + " " + std::to_string(BalanceModel::kTolerancePercent) + " >/dev/null")
                    .c_str()),
            0);
  EXPECT_NE(std::system((tool + " " + folder + " 0 >/dev/null").c_str()), 0);
  EXPECT_NE(std::system((tool + " " + folder + "/none >/dev/null 2>&1").c_str()), 0);
}

// With scenario descriptions the program also walks from every capital to
// every objective: the drowned-bells chapter passes as it is and fails,
// naming its war band, once mountains close every cell around the band; a
// description that is missing is an error, not a pass.
TEST(ContentCheckTest, ProgramRefusesAWalledInObjective)
{
  const std::string tool = zvtest::ToolPath("contentcheck").string();
  const std::string folder = (zvtest::RootDir() / "Globals").string();
  const std::filesystem::path chapter = zvtest::SourceDir() / "Content" / "Scenarios" / "campaign5_3.scen";
  std::string text = zvtest::ReadFile(chapter);
  const std::size_t band = text.find("\nSTACK_ID @KC2\n");
  ASSERT_NE(band, std::string::npos);
  const std::size_t xAt = text.find("\nPOS_X ", band);
  const std::size_t yAt = text.find("\nPOS_Y ", band);
  const int bandX = std::stoi(text.substr(xAt + 7));
  const int bandY = std::stoi(text.substr(yAt + 7));
  const std::string terrain = "\nterrain\n";
  const std::size_t rows = text.find(terrain);
  ASSERT_NE(rows, std::string::npos);
  // Rows of 48 cells and their line ends; the ring of cells around the band.
  for (int y = bandY - 1; y <= bandY + 1; ++y)
  {
    for (int x = bandX - 1; x <= bandX + 1; ++x)
    {
      if ((x != bandX || y != bandY) && x >= 0 && x < 48 && y >= 0 && y < 48)
      {
        text[rows + terrain.size() + static_cast<std::size_t>(y) * 49 + static_cast<std::size_t>(x)] = '^';
      }
    }
  }
  zvtest::TempDir dir;
  const std::filesystem::path walled = dir.Path() / "walled.scen";
  zvtest::WriteFile(walled, text);
  const std::string report = (dir.Path() / "report.txt").string();
  const std::string run = tool + " " + folder + " " + std::to_string(BalanceModel::kTolerancePercent) + " ";
  EXPECT_EQ(std::system((run + chapter.string() + " >" + report).c_str()), 0);
  EXPECT_NE(std::system((run + walled.string() + " >" + report).c_str()), 0);
  EXPECT_NE(zvtest::ReadFile(report).find("objective S105KC0002 at " + std::to_string(bandX) + "," +
                                          std::to_string(bandY) + " cannot be reached from the capital"),
            std::string::npos)
      << zvtest::ReadFile(report);
  EXPECT_EQ(std::system((run + (dir.Path() / "none.scen").string() + " >/dev/null 2>&1").c_str()) >> 8, 2);
}

// A map whose ground is all plain again, as the maps were before forests,
// lakes and mountains were laid between their objects (a race campaign's
// chapter and the skirmish maps alike): the program names the share of
// plain cells.
TEST(ContentCheckTest, ProgramRefusesAPlainMap)
{
  struct Case
  {
    const char* scenario;
    const char* finding;
  };
  // Open land may hold more plain than other ground.
  const Case cases[] = {
      {"campaign3_4.scen", "% of the cells are plain (at most 70 %)"},
      {"emberfall.scen", "% of the cells are plain (at most 90 %)"},
      {"greatmarch.scen", "% of the cells are plain (at most 70 %)"},
  };
  const std::string tool = zvtest::ToolPath("contentcheck").string();
  const std::string folder = (zvtest::RootDir() / "Globals").string();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.scenario);
    std::string text = zvtest::ReadFile(zvtest::SourceDir() / "Content" / "Scenarios" / c.scenario);
    const std::string terrain = "\nterrain\n";
    const std::size_t first = text.find(terrain);
    const std::size_t last = text.find("\nend\n", first);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    for (std::size_t at = first + terrain.size(); at < last; ++at)
    {
      char& cell = text[at];
      cell = cell == 'n' || cell == '~' || cell == '^' ? '.' : static_cast<char>(std::toupper(cell));
    }
    zvtest::TempDir dir;
    const std::filesystem::path plain = dir.Path() / c.scenario;
    zvtest::WriteFile(plain, text);
    const std::string report = (dir.Path() / "report.txt").string();
    EXPECT_NE(std::system((tool + " " + folder + " " + std::to_string(BalanceModel::kTolerancePercent) + " " +
                           plain.string() + " >" + report)
                              .c_str()),
              0);
    EXPECT_NE(zvtest::ReadFile(report).find(c.finding), std::string::npos) << zvtest::ReadFile(report);
  }
}

// A sample scenario with one text put back as it was before a fault was
// mended, and what the program then names.
struct BrokenScenario
{
  const char* scenario;
  const char* from;
  const char* to;
  const char* finding;
};

class ContentCheckBrokenScenarioTest : public ::testing::TestWithParam<BrokenScenario>
{
};

void PrintTo(const BrokenScenario& c, std::ostream* out)
{
  *out << c.scenario << ": " << c.finding;
}

TEST_P(ContentCheckBrokenScenarioTest, NamesTheFault)
{
  const BrokenScenario& c = GetParam();
  const std::string tool = zvtest::ToolPath("contentcheck").string();
  const std::string folder = (zvtest::RootDir() / "Globals").string();
  const std::string run = tool + " " + folder + " " + std::to_string(BalanceModel::kTolerancePercent) + " ";
  const std::filesystem::path source = zvtest::SourceDir() / "Content" / "Scenarios" / c.scenario;
  zvtest::TempDir dir;
  const std::string report = (dir.Path() / "report.txt").string();
  EXPECT_EQ(std::system((run + source.string() + " >" + report).c_str()), 0) << zvtest::ReadFile(report);

  std::string text = zvtest::ReadFile(source);
  const std::size_t at = text.find(c.from);
  ASSERT_NE(at, std::string::npos) << c.from;
  text.replace(at, std::string(c.from).size(), c.to);
  const std::filesystem::path broken = dir.Path() / c.scenario;
  zvtest::WriteFile(broken, text);
  EXPECT_NE(std::system((run + broken.string() + " >" + report).c_str()), 0);
  EXPECT_NE(zvtest::ReadFile(report).find(c.finding), std::string::npos) << zvtest::ReadFile(report);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, ContentCheckBrokenScenarioTest,
    ::testing::Values(
        // every crystal in the heretics' colour on a humans-against-undead map
        BrokenScenario{"emberfall.scen", "CRYSTAL_ID @CR2\nRESOURCE 4", "CRYSTAL_ID @CR2\nRESOURCE 1",
                       "player S201PL0001 (Velmarch Crown) finds no crystal of its race's mana"},
        BrokenScenario{"emberfall.scen", "CRYSTAL_ID @CR4\nRESOURCE 3", "CRYSTAL_ID @CR4\nRESOURCE 1",
                       "player S201PL0002 (Pale Court of Sorn) finds no crystal of its race's mana"},
        // the undead campaign without orange
        BrokenScenario{"campaign5_3.scen", "CRYSTAL_ID @CR2\nRESOURCE 3", "CRYSTAL_ID @CR2\nRESOURCE 1",
                       "player S105PL0001 (Pale Court of Sorn) finds no crystal of its race's mana"},
        // the undead lord of the four crowns without a crystal of its own
        BrokenScenario{"fourcrowns.scen", "CRYSTAL_ID @CR6\nRESOURCE 3", "CRYSTAL_ID @CR6\nRESOURCE 1",
                       "player S202PL0003 (Pale Court of Sorn) finds no crystal of its race's mana"},
        // one lord's own crystal farther than the others'
        BrokenScenario{"greatmarch.scen", "CRYSTAL_ID @CR8\nRESOURCE 2", "CRYSTAL_ID @CR8\nRESOURCE 4",
                       "the crystal of the lord's own mana is a walk of 63 from the nearest capital and 119"},
        // the third lord's bandits nearer its capital than the others' are to theirs
        BrokenScenario{"ashenfork.scen", "POS_X 33\nPOS_Y 52", "POS_X 31\nPOS_Y 58",
                       "the neutral stack led by G000UU5101 is a walk of 6 from the nearest capital and 18"},
        // a road cut short of its village
        BrokenScenario{"campaign2_1.scen",
                       "object CKelRoad @RO33,4\nROAD_ID @RO33,4\nINDEX 15\nPOS_X 33\nPOS_Y 4\nend\n", "",
                       "the city S102FO0005 is joined by no road to another city"},
        // a skirmish map's road cut short of its village
        BrokenScenario{"emberfall.scen",
                       "object CKelRoad @RO6,20\nROAD_ID @RO6,20\nINDEX 3\nPOS_X 6\nPOS_Y 20\nend\n", "",
                       "the city S201FO0006 is joined by no road to another city"},
        // a village named in English in every language
        BrokenScenario{"campaign2_1.scen", "NAME_TXT Pikestead | Hechtstatt | Gîte-du-Brochet",
                       "NAME_TXT Pikestead", "is named \"Pikestead\" in English only"},
        // a village without its German name, a victory text without its
        // French: the game would show an empty text
        BrokenScenario{"campaign2_1.scen", "NAME_TXT Heronmere | Reihersee | Lac-aux-H\xC3\xA9rons",
                       "NAME_TXT Heronmere |  | Lac-aux-H\xC3\xA9rons",
                       "the NAME_TXT \"Heronmere |  | Lac-aux-H\xC3\xA9rons\" lacks its German text"},
        BrokenScenario{
            "campaign2_1.scen",
            "| Le gu\xC3\xA9 est tenu et les moulins tournent de nouveau. Mais dans les cendres gisent "
            "des marques h\xC3\xA9r\xC3\xA9tiques : quelqu'un a allum\xC3\xA9 ces feux pour les morts.",
            "|", "f\xC3\xBCr die Toten gelegt. |\" lacks its French text"},
        // a defeat text that calls the player otherwise than the game does
        BrokenScenario{
            "campaign2_1.scen", "Die Furt brennt hinter Euch.", "Die Furt brennt hinter euch.",
            "the German defeat text of The Burning Ford says \"euch\" where the game calls the player "
            "Ihr, Euch, Euer"},
        BrokenScenario{
            "campaign2_1.scen", "Le gu\xC3\xA9 br\xC3\xBBle derri\xC3\xA8re vous.",
            "Le gu\xC3\xA9 br\xC3\xBBle derri\xC3\xA8re toi.",
            "the French defeat text of The Burning Ford says \"toi\" where the game calls the player "
            "vous"},
        // stories against their maps as they were: a neutral war band that
        // the briefing gives to the Holds, the same village in every
        // campaign, a ruin's loot that its story does not name, a briefing
        // that calls a leader instead of the player's lord
        BrokenScenario{"campaign2_3.scen", "OWNER @PL2\nINSIDE\n", "OWNER\nINSIDE\n",
                       "the war band S102KC0002 is led by no lord"},
        BrokenScenario{"campaign2_1.scen", "NAME_TXT Millford | Mühlfurt | Gué-du-Moulin",
                       "NAME_TXT Gallowrun | Galgenlauf | Course-du-Gibet",
                       "the briefing does not name the village to occupy, Gallowrun"},
        BrokenScenario{"campaign5_2.scen", "ITEM_TYPE G000IG0033", "ITEM_TYPE G000IG0019",
                       "the ruin Harvest Barrow holds League Boots, which its story does not name"},
        BrokenScenario{"campaign3_1.scen", "briefing Dorrek Oakhewer,", "briefing Borli Stonefist,",
                       "the briefing calls Borli Stonefist, not the player's lord Dorrek Oakhewer"},
        // a sea serpent guarding a ruin of the dry ash fields, as it did
        BrokenScenario{
            "campaign3_3.scen", "UNIT_ID @UN26\nTYPE G000UU500a", "UNIT_ID @UN26\nTYPE G000UU5008",
            "the ruin Crypt of Silvan is guarded by G000UU5008, a creature of the waters, on dry ground"}));

// A map whose ground its name does not call for, as the chapters were
// before they were laid out afresh: the pass without its mountains, the
// lake of the drowned bells dry, the glass desert grown over with forest.
TEST(ContentCheckTest, ProgramRefusesGroundItsNameDoesNotCallFor)
{
  struct Case
  {
    const char* scenario;
    char from;
    char to;
    const char* finding;
  };
  const Case cases[] = {
      {"campaign2_3.scen", '^', '.', "% of the cells are mountains (its name calls for at least 15 %)"},
      {"campaign5_3.scen", '~', 'n', "% of the cells are water (its name calls for at least 10 %)"},
      {"campaign4_3.scen", '.', 'n', "% of the cells are forest (open land holds at most 8 %)"},
      {"emberfall.scen", '.', 'n', "% of the cells are forest (open land holds at most 8 %)"},
  };
  const std::string tool = zvtest::ToolPath("contentcheck").string();
  const std::string folder = (zvtest::RootDir() / "Globals").string();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.scenario);
    std::string text = zvtest::ReadFile(zvtest::SourceDir() / "Content" / "Scenarios" / c.scenario);
    const std::string terrain = "\nterrain\n";
    const std::size_t first = text.find(terrain);
    const std::size_t last = text.find("\nend\n", first);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    std::replace(text.begin() + static_cast<std::ptrdiff_t>(first + terrain.size()),
                 text.begin() + static_cast<std::ptrdiff_t>(last), c.from, c.to);
    zvtest::TempDir dir;
    const std::filesystem::path changed = dir.Path() / c.scenario;
    zvtest::WriteFile(changed, text);
    const std::string report = (dir.Path() / "report.txt").string();
    EXPECT_NE(std::system((tool + " " + folder + " " + std::to_string(BalanceModel::kTolerancePercent) + " " +
                           changed.string() + " >" + report)
                              .c_str()),
              0);
    EXPECT_NE(zvtest::ReadFile(report).find(c.finding), std::string::npos) << zvtest::ReadFile(report);
  }
}

// Two maps laid out alike, as every chapter once was and as the skirmish
// maps were: a chapter, and a skirmish map, beside a copy of itself under
// another name shares all its object positions.
TEST(ContentCheckTest, ProgramRefusesTwoMapsLaidOutAlike)
{
  struct Case
  {
    const char* scenario;
    const char* name;
    const char* renamed;
    const char* finding;
  };
  const Case cases[] = {
      {"campaign2_1.scen", "name The Burning Ford |", "name The Burnt Ford |",
       "the maps The Burning Ford and The Burnt Ford share"},
      {"emberfall.scen", "name Emberfall |", "name Emberdale |", "the maps Emberfall and Emberdale share"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.scenario);
    const std::filesystem::path source = zvtest::SourceDir() / "Content" / "Scenarios" / c.scenario;
    std::string text = zvtest::ReadFile(source);
    const std::size_t at = text.find(c.name);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.name).size(), c.renamed);
    zvtest::TempDir dir;
    zvtest::WriteFile(dir.Path() / "copy.scen", text);
    const std::string report = (dir.Path() / "report.txt").string();
    const std::string run = zvtest::ToolPath("contentcheck").string() + " " +
                            (zvtest::RootDir() / "Globals").string() + " " +
                            std::to_string(BalanceModel::kTolerancePercent) + " " + source.string() + " " +
                            (dir.Path() / "copy.scen").string() + " >" + report;
    EXPECT_NE(std::system(run.c_str()), 0);
    EXPECT_NE(zvtest::ReadFile(report).find(c.finding), std::string::npos) << zvtest::ReadFile(report);
  }
}

// The samples as a whole with texts replaced everywhere they stand (in one
// description, or in all when none is named; several pairs separated by
// tabs), as they were before the world was put to use and the stories were
// written, and what the program then names.
struct BrokenWorld
{
  const char* scenario;
  const char* from;
  const char* to;
  const char* finding;
};

class ContentCheckBrokenWorldTest : public ::testing::TestWithParam<BrokenWorld>
{
};

void PrintTo(const BrokenWorld& c, std::ostream* out)
{
  *out << (*c.scenario != 0 ? c.scenario : "every sample") << ": " << c.finding;
}

std::vector<std::string> TabParts(const std::string& text)
{
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', start))
  {
    parts.push_back(text.substr(start, tab - start));
    start = tab + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::string ReplacedEverywhere(std::string text, const std::string& fromPairs, const std::string& toPairs)
{
  const std::vector<std::string> from = TabParts(fromPairs);
  const std::vector<std::string> to = TabParts(toPairs);
  for (std::size_t pair = 0; pair < from.size() && pair < to.size(); ++pair)
  {
    for (std::size_t at = text.find(from[pair]); at != std::string::npos;
         at = text.find(from[pair], at + to[pair].size()))
    {
      text.replace(at, from[pair].size(), to[pair]);
    }
  }
  return text;
}

TEST_P(ContentCheckBrokenWorldTest, NamesTheFault)
{
  const BrokenWorld& c = GetParam();
  zvtest::TempDir dir;
  std::string descriptions;
  bool replaced = false;
  for (const auto& entry : std::filesystem::directory_iterator(zvtest::SourceDir() / "Content" / "Scenarios"))
  {
    if (entry.path().extension() != ".scen")
    {
      continue;
    }
    const std::string name = entry.path().filename().string();
    std::string text = zvtest::ReadFile(entry.path());
    if (*c.scenario == 0 || name == c.scenario)
    {
      const std::string edited = ReplacedEverywhere(text, c.from, c.to);
      replaced = replaced || edited != text;
      text = edited;
    }
    zvtest::WriteFile(dir.Path() / name, text);
    descriptions += " " + (dir.Path() / name).string();
  }
  ASSERT_TRUE(replaced) << c.from;
  const std::string report = (dir.Path() / "report.txt").string();
  const std::string run = zvtest::ToolPath("contentcheck").string() + " " +
                          (zvtest::RootDir() / "Globals").string() + " " +
                          std::to_string(BalanceModel::kTolerancePercent) + descriptions + " >" + report;
  EXPECT_NE(std::system(run.c_str()), 0);
  EXPECT_NE(zvtest::ReadFile(report).find(c.finding), std::string::npos) << zvtest::ReadFile(report);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, ContentCheckBrokenWorldTest,
    ::testing::Values(
        // every lord of the Crown its mage lord
        BrokenWorld{"", "LORD_ID G000LO0012", "LORD_ID G000LO0011", "no scenario uses the lord G000LO0012"},
        BrokenWorld{"", "LORD_ID G000LO0013", "LORD_ID G000LO0011", "no scenario uses the lord G000LO0013"},
        // the troll king nowhere, an elixir nowhere
        BrokenWorld{"", "G000UU5104", "G000UU5101", "no scenario uses the neutral unit type G000UU5104"},
        BrokenWorld{"", "G000IG0011", "G000IG0012", "no scenario uses the item type G000IG0011"},
        // the one landmark of its type
        BrokenWorld{"campaign2_3.scen", "TYPE G000MM0014", "TYPE G000MM0001",
                    "no scenario uses the landmark type G000MM0014"},
        // a village of Four Crowns named as one of Emberfall's, as every
        // skirmish map's were
        BrokenWorld{"fourcrowns.scen", "NAME_TXT Brackenford | Farnfurt", "NAME_TXT Boarstead | Farnfurt",
                    "the maps Emberfall and Four Crowns share the place names Boarstead"},
        // a human capital with the undead's name
        BrokenWorld{
            "emberfall.scen", "NAME_TXT Harrowmere", "NAME_TXT Cindergrave",
            "the capital name Cindergrave is borne by several races: Pale Court of Sorn, Velmarch Crown"},
        // both lords' towers selling the same spells, both camps the same swords
        BrokenWorld{"emberfall.scen", "SPELL_ID G000SS0045\nSPELL_ID G000SS0041",
                    "SPELL_ID G000SS0042\nSPELL_ID G000SS0046",
                    "the mage towers S201SI0002 and S201SI0006 offer the same: G000SS0042, G000SS0046"},
        BrokenWorld{"emberfall.scen", "UNIT_ID G000UU5005\nUNIT_UNIQ 1\nUNIT_ID G000UU500c",
                    "UNIT_ID G000UU5007\nUNIT_UNIQ 1\nUNIT_ID G000UU5002",
                    "the camps S201SI0003 and S201SI0007 offer the same: G000UU5002, G000UU5007"},
        // texts that lost their accents
        BrokenWorld{"emberfall.scen", "\xC3\xB6\t\xC3\xA4", "oe\tae",
                    "the German texts of Emberfall hold no umlaut or sharp s"},
        BrokenWorld{"emberfall.scen", "\xC3\xA9\t\xC3\xBB\t\xC3\xA0", "e\tu\ta",
                    "the French texts of Emberfall hold no accent"},
        // a chapter that ends as another one does
        // one hint for several chapters
        BrokenWorld{
            "campaign5_4.scen", "HINT Take Deepmantle, the capital of the Holds.",
            "HINT Take the villages near you first and rest in them: the orcs of Barrowstone are strong.",
            "the chapters The Quiet Graves, Night Without End share the hint \"Take the villages near you"},
        // a story that names a place the map holds under another name in
        // that language, two persons of one name, a name written in English
        // only, a prize found twice or sold nearby, an item nowhere on the map
        BrokenWorld{
            "campaign2_2.scen", "Banner bei Altmoor", "Banner bei Oldmoor",
            "the German name of Banners at Oldmoor names Oldmoor, which its map does not hold in German"},
        // a story that blames a person of the game's leader names whom no
        // map holds
        BrokenWorld{
            "campaign2_1.scen", "someone lit these fires", "Berengar lit these fires",
            "the English victory text of The Burning Ford names Berengar, which its map does not hold in "
            "English"},
        BrokenWorld{"campaign3_3.scen", "NAME_TXT Sir Orrin Vale | Ritter Orrin Vale | Messire Orrin Vale",
                    "NAME_TXT Sir Cadoc | Ritter Cadoc | Messire Cadoc", "two persons are named Sir Cadoc"},
        BrokenWorld{"greatmarch.scen",
                    "STACK_NAME The Lost Vanguard | Die Verlorene Vorhut | L'Avant-garde perdue",
                    "STACK_NAME The Lost Vanguard",
                    "the STACK_NAME \"The Lost Vanguard\" is written in one language only"},
        BrokenWorld{"campaign4_2.scen", "ITEM_ID @IM5\nITEM_TYPE G000IG0004",
                    "ITEM_ID @IM5\nITEM_TYPE G000IG0005",
                    "the English briefing of The Red Choir names Greataxe, which its map holds 2 times"},
        BrokenWorld{
            "campaign3_2.scen", "ITEM_ID G000IG0004\nITEM_COUNT 2\nMISSION",
            "ITEM_ID G000IG0003\nITEM_COUNT 2\nMISSION",
            "the French victory text of The Salt Mine names Maille runique, which its map holds 2 times"},
        BrokenWorld{
            "campaign5_2.scen", "ITEM_TYPE G000IG0033", "ITEM_TYPE G000IG0032",
            "the German briefing of Bone Harvest names Uralte Krone, which its map does not hold in German"},
        BrokenWorld{"campaign5_4.scen",
                    "lost The lamp burns on and the dawn drives the Pale Court back into its graves.",
                    "lost The dwarves seal the graves with iron.",
                    "the chapters The Quiet Graves, Night Without End share the defeat text \"The dwarves "
                    "seal the graves with iron.\""}));

// Every sample together passes the check.
TEST(ContentCheckTest, ProgramPassesTheSamples)
{
  std::string descriptions;
  for (const auto& entry : std::filesystem::directory_iterator(zvtest::SourceDir() / "Content" / "Scenarios"))
  {
    if (entry.path().extension() == ".scen")
    {
      descriptions += " " + entry.path().string();
    }
  }
  zvtest::TempDir dir;
  const std::string report = (dir.Path() / "report.txt").string();
  const std::string run = zvtest::ToolPath("contentcheck").string() + " " +
                          (zvtest::RootDir() / "Globals").string() + " " +
                          std::to_string(BalanceModel::kTolerancePercent) + descriptions + " >" + report;
  EXPECT_EQ(std::system(run.c_str()), 0) << zvtest::ReadFile(report);
}
}
