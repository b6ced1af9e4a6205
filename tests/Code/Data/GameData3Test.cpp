/*
 * Loads the complete game data and compares the resulting records with known values of the
 * content. The GameData3Test cases share one registry, so they must leave it as they found it; the
 * other tests edit a GameDataCopy first and load a registry of their own from it. Campaigns come
 * last: their loader is given a registry that has finished loading, and it puts the new list in a
 * place that GetCampaignList reads. Several lookups answer null, an invalid id or End() for a
 * miss, and the tests pin down which.
 */
#include "Base/CCurrency.h"
#include "BrokenCopies.h"
#include "Data/Campaigns/CKelCampaign.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/CLordLeaderUpg.h"
#include "Data/Races/CRaceLeaderNames.h"
#include "Data/Races/CRacePlayerDesc.h"
#include "Data/Races/TLordBuildingList.h"
#include "Data/Races/TLordSpellResearch.h"
#include "Data/Races/TLordType.h"
#include "Data/Races/TRaceExchangeRates.h"
#include "Data/Races/TRaceType.h"
#include "Data/Texts/Language.h"
#include "Data/World/TStrategicSpell.h"
#include "Data/World/VillageInfo.h"
#include "SampleRegistryTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using zvtest::CsvRows;
using zvtest::GameDataCopy;

CKelmoraID Id(const char* text)
{
  return CKelmoraID(text);
}

// The sample content loaded once through all six steps.
class GameData3Test : public zvtest::SampleRegistryTest<GameData3Test>
{
protected:
  // The id must name a race of the sample content, since a returned reference cannot stand for a
  // missing record.
  static const TRaceType& Race(const char* id)
  {
    const TRaceType* race = FindRecord<const TRaceType>(Registry().GetRaces(), Id(id));
    EXPECT_NE(race, nullptr) << id;
    return *race;
  }
  static const TLordType& Lord(const char* id)
  {
    const TLordType* lord = FindRecord<const TLordType>(Registry().GetLords(), Id(id));
    EXPECT_NE(lord, nullptr) << id;
    return *lord;
  }
};

TEST_F(GameData3Test, RacesCarryTheirLineUpAndSideTables)
{
  const TGlobalTable* races = Registry().GetRaces();
  ASSERT_NE(races, nullptr);
  EXPECT_EQ(races->Size(), 4u);
  // Addresses are compared, so the lookup must answer the table's own record and not an equal one.
  // The neutral category below exists in the enumeration but has no race record, which gives null.
  EXPECT_EQ(races->FindRaceByCategory(LRaceCategory::L_DWARF), &Race("G000RR0002"));
  EXPECT_EQ(races->FindRaceByCategory(Registry().GetRaceCategories()->FindByName("L_NEUTRAL")), nullptr);

  const TRaceType& humans = Race("G000RR0001");
  EXPECT_STREQ(humans.GetName(), "Velmarch Crown");
  EXPECT_EQ(humans.GetLeaderCount(), 4);
  // Leaders are numbered from 1. With four of them, 1 and 4 are the ends of the range, and 0 and 5
  // answer an invalid id.
  EXPECT_EQ(humans.GetLeader(1), Id("G000UU1101"));
  EXPECT_EQ(humans.GetLeader(4), Id("G000UU1104"));
  EXPECT_FALSE(humans.GetLeader(0).IsValid());
  EXPECT_FALSE(humans.GetLeader(5).IsValid());
  EXPECT_EQ(humans.GetGuardian(), Id("G000UU1301"));
  EXPECT_EQ(humans.GetNoble(), Id("G000UU1201"));
  EXPECT_EQ(*humans.GetProtection(), Id("G000UM0006"));
  EXPECT_EQ(humans.GetCapitalTier(), 6);
  EXPECT_EQ(humans.FindSoldierByBranch(LUnitBranch::L_ARCHER, Registry()), Id("G000UU1021"));
  EXPECT_EQ(humans.FindSoldierByBranch(LUnitBranch::L_SIDESHOW, Registry()), Id("G000UU1051"));
  // A branch without a soldier in this race and a default-constructed branch both end in an
  // invalid id.
  EXPECT_FALSE(humans.FindSoldierByBranch(LUnitBranch::L_HERO, Registry()).IsValid());
  EXPECT_FALSE(humans.FindSoldierByBranch(LUnitBranch(), Registry()).IsValid());

  // Four mana kinds, no gold; the village values are the race's own.
  const TRaceExchangeRates& rates = humans.GetExchangeRates();
  EXPECT_EQ(rates.GetRatiosTo().size(), 4u);
  EXPECT_EQ(rates.FindRatioTo(LResourceType::L_GOLD), nullptr);
  ASSERT_NE(rates.FindRatioFrom(LResourceType::L_WHITE), nullptr);
  EXPECT_EQ(*rates.FindRatioFrom(LResourceType::L_WHITE), 3);
  EXPECT_EQ(*humans.GetVillageInfo().GetRaceId(), Id("G000RR0001"));
  // Apply adds the percentage to its argument, so 135 means that the regeneration for 5 is 35%:
  // 100 + 35.
  EXPECT_EQ(humans.GetVillageInfo().GetRegeneration(5).Apply(100), 135);

  EXPECT_GT(humans.GetLeaderNames().GetCount(), 1);
  // Descriptions are numbered from 0, unlike the leaders, so the count itself is the first index
  // past the end and answers null.
  EXPECT_STREQ(humans.GetPlayerDesc().Get(0), "Knights of the Realm");
  EXPECT_EQ(humans.GetPlayerDesc().Get(humans.GetPlayerDesc().GetCount()), nullptr);
}

// A leader's name is drawn from a random start to the next name of the
// leader's sex: every race's names of a sex are each drawn from as many
// starts, so that none comes more often than another.
TEST_F(GameData3Test, EveryLeaderNameIsDrawnAlike)
{
  for (const char* race : {"G000RR0001", "G000RR0002", "G000RR0003", "G000RR0004"})
  {
    const CRaceLeaderNames& names = Race(race).GetLeaderNames();
    for (const bool male : {true, false})
    {
      // Counts for each name how many starts lead to it. With the sexes male, female, male, male,
      // the starts 1 and 2 both end at the third name, which is then drawn twice and the other two
      // males once; this test would report such an order.
      std::map<std::string, int> drawn;
      for (int start = 0; start < names.GetCount(); ++start)
        ++drawn[names.FindName(start, male)];
      // With a single name the comparison of counts would hold by itself, so at least two are
      // required.
      ASSERT_GT(drawn.size(), 1u) << race;
      for (const auto& [name, count] : drawn)
        EXPECT_EQ(count, drawn.begin()->second)
            << race << ": " << name << " is drawn from " << count << " starts";
    }
  }
}

TEST_F(GameData3Test, LordsOfferTheirRaceBuildingsSpellsAndUpgrades)
{
  const TGlobalTable* lords = Registry().GetLords();
  ASSERT_NE(lords, nullptr);
  EXPECT_EQ(lords->Size(), 12u);
  const TGlobalTable* races = Registry().GetRaces();
  // A lord holds the id of its race, not the category, so the race table is passed along to
  // connect the two. A category without a race and a null race table both answer null.
  EXPECT_EQ(lords->FindLord(races, LRaceCategory::L_DWARF, LLordCategory::L_WARRIOR), &Lord("G000LO0022"));
  EXPECT_EQ(lords->FindLord(races, LRaceCategory::L_UNDEAD, LLordCategory::L_DIPLOMAT), &Lord("G000LO0043"));
  EXPECT_EQ(
      lords->FindLord(races, Registry().GetRaceCategories()->FindByName("L_NEUTRAL"), LLordCategory::L_MAGE),
      nullptr);
  EXPECT_EQ(lords->FindLord(nullptr, LRaceCategory::L_HUMAN, LLordCategory::L_MAGE), nullptr);
  // This registry is not the process's: the loaded races are none.
  EXPECT_EQ(lords->FindLord(LRaceCategory::L_HUMAN, LLordCategory::L_MAGE), nullptr);

  const TLordType& necromancer = Lord("G000LO0041");
  EXPECT_STREQ(necromancer.GetName(), "Mourncaller");
  EXPECT_EQ(*necromancer.GetRace(), Id("G000RR0004"));
  EXPECT_EQ(*necromancer.GetCategory(), LLordCategory::L_MAGE);
  EXPECT_STREQ(necromancer.GetPicture(), "LRDUNMA");
  EXPECT_TRUE(necromancer.GetBuildingList()->Contains(Id("G000BB0052")));
  EXPECT_FALSE(necromancer.GetBuildingList()->Contains(Id("G000BB0001")));
  // The spell research answers null for a spell this lord cannot research, as for G000SS0001
  // below.
  const TLordSpellResearch::Entry* plague = necromancer.GetSpellResearch()->Find(Id("G000SS0030"));
  ASSERT_NE(plague, nullptr);
  EXPECT_EQ(plague->cost.Get(0), 100);
  EXPECT_EQ(necromancer.GetSpellResearch()->Find(Id("G000SS0001")), nullptr);
  // The upgrades are searched by iterator: a miss is End(), not null as with the spell research.
  const CLordLeaderUpg& upgrades = *necromancer.GetLeaderUpgrades();
  const auto arcane = upgrades.Find(Id("G000UM0062"));
  ASSERT_NE(arcane, upgrades.End());
  EXPECT_EQ(arcane->minLevel, 1);
  EXPECT_STREQ(arcane->name.GetText(), "Arcane Lore");
  EXPECT_EQ(upgrades.Find(Id("G000UM0069")), upgrades.End());

  // Every lord pays the spell's casting cost; an id that is no lord pays nothing.
  const TStrategicSpell* spell = FindRecord<const TStrategicSpell>(Registry().GetSpells(), Id("G000SS0030"));
  ASSERT_NE(spell, nullptr);
  EXPECT_NE(spell->GetCastingCost(Id("G000LO0012"), Registry()), nullptr);
  EXPECT_EQ(spell->GetCastingCost(Id("G000RR0001"), Registry()), nullptr);
}

TEST_F(GameData3Test, LoadedRegistryIsCompleteAndStaysAsItIs)
{
  // This is the registry shared by the whole fixture; the load below has to be refused, or later
  // tests would see its effects.
  CGlobalData& registry = *s_registry;
  // Collects the addresses of the tables, so that a table replaced by the second load shows up as
  // a different pointer.
  auto tables = [&registry]
  {
    return std::vector<const void*>{
        registry.GetTextTable(),       registry.GetBuildings(),      registry.GetRaces(),
        registry.GetLords(),           registry.GetSpells(),         registry.GetUnitTypes(),
        registry.GetModifiers(),       registry.GetAttacks(),        registry.GetLandmarks(),
        registry.GetItemTypes(),       registry.GetNobleActions(),   registry.GetVillageInfo(),
        registry.GetTileVariations(),  registry.GetAiAttitudes(),    registry.GetAiMessages(),
        registry.GetGlobalVariables(), registry.GetRaceCategories(), registry.GetImmuneCategories()};
  };
  const std::vector<const void*> before = tables();
  for (const void* table : before)
  {
    EXPECT_NE(table, nullptr);
  }
  // A further load, in another language too, changes nothing.
  const std::string folder = zvtest::BuiltFolder();
  // French differs from the English already loaded, so a load that got as far as the language or
  // the texts would be noticed in the checks that follow.
  const GlobalLoadResult again = registry.Load(LANGUAGE_FRENCH, folder.c_str(), zvtest::SharedEnvironment());
  EXPECT_EQ(again.code, -1);
  EXPECT_STREQ(again.message.c_str(), "Already loaded");
  EXPECT_EQ(tables(), before);
  EXPECT_EQ(registry.GetLanguage(), LANGUAGE_ENGLISH);
  EXPECT_STREQ(Race("G000RR0001").GetName(), "Velmarch Crown");
}

// The caller may run the later steps after a failed one; the registry then
// never counts as loaded.
TEST(GameData3Copies, FailedRecordStepNeverEndsInALoadedRegistry)
{
  GameDataCopy copy;
  // SetRow answers an edit, which is then applied to the copy. An initiative of 0 is enough to
  // make the step that reads the attacks fail.
  zvtest::SetRow("GAttacks", "G000AA0001", "INITIATIVE", "0")(copy);
  CGlobalData registry;
  ASSERT_EQ(copy.LoadAll(registry).code, -1);
  const std::string folder = copy.Folder();
  // A code of 1 means that a step succeeded and more are to follow, 0 that the load is complete,
  // and a negative one that it failed. The failed step is not repeated: the calls go on with the
  // later ones, until the last finds the attacks missing and fails in its turn.
  EXPECT_EQ(registry.Load(0, folder.c_str(), copy.Environment()).code, 1);
  EXPECT_EQ(registry.Load(0, folder.c_str(), copy.Environment()).code, 1);
  const GlobalLoadResult last = registry.Load(0, folder.c_str(), copy.Environment());
  EXPECT_EQ(last.code, -1);
  EXPECT_STREQ(last.message.c_str(), "GLOBAL: Missing table 'GAttacks.dbf'");
  EXPECT_FALSE(registry.IsLoaded());
}

TEST(GameData3Copies, SideTablesSelectTheirOwnerWhateverItsCase)
{
  GameDataCopy copy;
  // The owner of this lord's upgrades is written in lower case, while the lord's own record keeps
  // upper case. The next edit takes all building rows from another lord.
  zvtest::SetWhere("GLeaUpg", {{"BELONGS_TO", "G000LO0011"}}, "BELONGS_TO", "g000lo0011")(copy);
  zvtest::RemoveRows("GBuiList", {{"LORD_ID", "G000LO0013"}})(copy);
  // Humans' leader names as male, female, male, male.
  copy.Rewrite(
      "TLeader",
      [](CsvRows& rows)
      {
        // Only the header stays. A new row holds the race, the name three times and T for male or
        // F for female; the other races get one name of each sex.
        rows.resize(1);
        for (const auto& [name, male] : {std::pair{"Arn", "T"}, {"Berta", "F"}, {"Carl", "T"}, {"Dirk", "T"}})
        {
          rows.push_back({"G000RR0001", name, name, name, male});
        }
        rows.push_back({"G000RR0002", "Borin", "Borin", "Borin", "T"});
        rows.push_back({"G000RR0002", "Helga", "Helga", "Helga", "F"});
        rows.push_back({"G000RR0003", "Azrakel", "Azrakel", "Azrakel", "T"});
        rows.push_back({"G000RR0003", "Lilith", "Lilith", "Lilith", "F"});
        rows.push_back({"G000RR0004", "Sereth", "Sereth", "Sereth", "F"});
        rows.push_back({"G000RR0004", "Mordekai", "Mordekai", "Mordekai", "T"});
      });
  CGlobalData registry;
  const GlobalLoadResult result = copy.LoadAll(registry);
  ASSERT_EQ(result.code, 0) << result.message.c_str();

  const TLordType* archmage = FindRecord<const TLordType>(registry.GetLords(), Id("G000LO0011"));
  ASSERT_NE(archmage, nullptr);
  int upgrades = 0;
  for (const CLordLeaderUpg::Entry& entry : *archmage->GetLeaderUpgrades())
  {
    EXPECT_TRUE(entry.modifierId.IsValid());
    ++upgrades;
  }
  // The rows of this lord were set to lower case above, so a selection by exact case would count 0
  // here.
  EXPECT_EQ(upgrades, 5);
  const TLordType* guildmaster = FindRecord<const TLordType>(registry.GetLords(), Id("G000LO0013"));
  ASSERT_NE(guildmaster, nullptr);
  // A lord without building rows still has a list, merely an empty one, so the pointer can be used
  // without a check.
  EXPECT_EQ(guildmaster->GetBuildingList()->Begin(), guildmaster->GetBuildingList()->End());
  EXPECT_FALSE(guildmaster->GetBuildingList()->Contains(Id("G000BB0001")));

  const CRaceLeaderNames& names =
      FindRecord<const TRaceType>(registry.GetRaces(), Id("G000RR0001"))->GetLeaderNames();
  // The search runs forward from the start and wraps around once. Start 3 for a female passes
  // Dirk, goes on at Arn and stops at Berta; start 1 for a male skips Berta and takes Carl. The
  // start must lie within the four names: 4 and -1 answer null, though a name of the wanted sex
  // exists.
  struct
  {
    int start;
    bool male;
    const char* name;
  } const picks[] = {{3, false, "Berta"}, {0, false, "Berta"}, {1, true, "Carl"},   {3, true, "Dirk"},
                     {0, true, "Arn"},    {4, true, nullptr},  {-1, false, nullptr}};
  for (const auto& pick : picks)
  {
    const char* name = names.FindName(pick.start, pick.male);
    EXPECT_STREQ(name != nullptr ? name : "(none)", pick.name != nullptr ? pick.name : "(none)")
        << "start " << pick.start << ", male " << pick.male;
  }
}

TEST(GameData3Copies, TextsComeInTheLoadedLanguage)
{
  GameDataCopy copy;
  CGlobalData registry;
  ASSERT_EQ(copy.LoadAll(registry, LANGUAGE_GERMAN).code, 0);
  const TRaceType* dwarves = FindRecord<const TRaceType>(registry.GetRaces(), Id("G000RR0002"));
  ASSERT_NE(dwarves, nullptr);
  EXPECT_STREQ(dwarves->GetName(), "Festen von Brannoc");
  EXPECT_STREQ(dwarves->GetPlayerDesc().Get(0), "Sippe Eisenbart");
  // Names in the game's character set: the umlaut is one byte.
  bool found = false;
  for (int i = 0; i < dwarves->GetLeaderNames().GetCount(); ++i)
  {
    // The literal is split because a hexadecimal escape takes in all the hexadecimal digits that
    // follow: b and e are such digits, so without the break they would become part of the
    // character. Trying each start reaches every male name.
    found = found || std::string(dwarves->GetLeaderNames().FindName(i, true)) == "Hadrun Tiefgr\xE4"
                                                                                 "ber";
  }
  EXPECT_TRUE(found);
}

TEST(CampaignTest, CampaignsLoadWithTheirScenariosInOrder)
{
  GameDataCopy copy;
  // Numbers out of table order are sorted.
  copy.Rewrite("CScen",
               [](CsvRows& rows)
               {
                 // Given to the campaign's four rows in table order, so scenario 1 gets 30, 2 gets
                 // 10, 3 gets 20 and 4 gets 25. Sorted by number they come as 2, 3, 4, 1, which is
                 // the order expected below. The array has one number per row of this campaign;
                 // further rows would need further numbers.
                 const char* numbers[] = {"30", "10", "20", "25"};
                 int n = 0;
                 for (auto& row : rows)
                 {
                   if (row[0] == "C000CC0003")
                   {
                     row[zvtest::Column(rows, "SCEN_NO")] = numbers[n++];
                   }
                 }
               });
  CGlobalData registry;
  ASSERT_EQ(copy.LoadAll(registry).code, 0);
  const std::string folder = copy.Folder();
  const CampaignLoadResult result = LoadCampaignList(folder.c_str(), copy.Environment(), registry);
  ASSERT_TRUE(result.success) << result.message.c_str();
  EXPECT_STREQ(result.message.c_str(), "");
  // Holding the list here keeps it alive during the later loads, so the records found in it stay
  // valid and its address can be compared at the end.
  const SmartPtr<CampaignList> list = GetCampaignList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetCampaigns().Size(), 5u);
  EXPECT_EQ(list->Find(Id("C000CC0009")), nullptr);

  // CampaignId builds the identifier from a number, here C000CC0003. Numbers 1 to 5 match the five
  // campaigns, and the checks on 0 and 6 below show that the neighbours give invalid ids.
  const CKelCampaign* dwarves = list->Find(CampaignId(3));
  ASSERT_NE(dwarves, nullptr);
  EXPECT_EQ(dwarves->GetPlayRace(), LRaceCategory::L_DWARF);
  EXPECT_STREQ(dwarves->GetConclusion(), "DWEND");
  std::vector<std::string> order;
  for (const CampaignScenario& scenario : *dwarves)
  {
    // Ten characters of an identifier and the terminator.
    char text[11];
    order.push_back(scenario.scenarioId.ToString(text));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"S103SC0002", "S103SC0003", "S103SC0004", "S103SC0001"}));
  EXPECT_STREQ(dwarves->Begin()->briefing, "DW2BRF");
  // Positions follow the sorted order, so S103SC0003 is second. An id from another campaign
  // answers End(), while Last() is the final scenario itself.
  EXPECT_EQ(dwarves->FindScenario(Id("S103SC0003")), dwarves->Begin() + 1);
  EXPECT_EQ(dwarves->FindScenario(Id("S101SC0001")), dwarves->End());
  EXPECT_EQ(dwarves->Last(), dwarves->End() - 1);

  // The introduction never has a next scenario.
  const CKelCampaign* introduction = list->Find(CampaignId(1));
  ASSERT_NE(introduction, nullptr);
  // The introduction answers Last() even for an id of the dwarves' campaign, where the dwarves'
  // own lookup answers End() for a foreign id. One step past Last() is End(), so a caller moving
  // on finds no scenario.
  EXPECT_EQ(introduction->FindScenario(Id("S103SC0003")), introduction->Last());
  EXPECT_FALSE(CampaignId(0).IsValid());
  EXPECT_FALSE(CampaignId(6).IsValid());

  // A failed load keeps the list in place; so do holders of a copy.
  GameDataCopy broken;
  // One campaign less is enough to fail the load, though the other four are intact.
  zvtest::RemoveRows("CCamp", {{"CAMP_ID", "C000CC0005"}})(broken);
  const std::string brokenFolder = broken.Folder();
  const CampaignLoadResult failed = LoadCampaignList(brokenFolder.c_str(), broken.Environment(), registry);
  EXPECT_FALSE(failed.success);
  EXPECT_STREQ(failed.message.c_str(), "CampaignList: Missing needed campaign");
  EXPECT_EQ(GetCampaignList().Get(), list.Get());
  // Without loaded global data there is nothing to read the campaigns with.
  EXPECT_FALSE(LoadCampaignList(folder.c_str(), copy.Environment()).success);
}
}
