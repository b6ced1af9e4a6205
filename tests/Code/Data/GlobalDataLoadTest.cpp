/*
 * Loads the game data through CGlobalData and checks what each call answers and leaves behind.
 * Load runs one step a call, so it is repeated with the same folder and environment: code 1 means
 * more steps remain, 0 means the last step is done, and a refused call carries a message. The
 * named constants are global but get their values from a registry's tables, so they depend on its
 * lifetime. The last test drives the process-wide registry through LoadGlobalData in a child
 * process.
 */
#include "Base/Texts/CTextTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "GameDataFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
TEST(GlobalDataLoadTest, SampleContentLoadsInSixStepsAndBindsEveryConstant)
{
  zvtest::GameDataCopy data;
  CGlobalData registry;
  const std::string folder = data.Folder();
  // The first five calls answer 1 and the sixth answers 0; IsLoaded turns true only with that
  // sixth call. The ASSERT ends the test at a failed step, since the checks further down read the
  // loaded tables.
  for (int step = 0; step < 6; ++step)
  {
    const GlobalLoadResult result = registry.Load(0, folder.c_str(), data.Environment());
    ASSERT_EQ(result.code, step < 5 ? 1 : 0) << "step " << step << ": " << result.message.c_str();
    EXPECT_STREQ(result.message.c_str(), "");
    EXPECT_EQ(registry.IsLoaded(), step == 5);
  }
  EXPECT_STREQ(registry.Load(0, folder.c_str(), data.Environment()).message.c_str(), "Already loaded");

  ASSERT_NE(registry.GetTextTable(), nullptr);
// Expands once per category in the list. The ASSERT ends the test on a null table before the next
// line dereferences it.
#define ZV_EXPECT_CATEGORY(Category, Name)                                                                   \
  ASSERT_NE(registry.Get##Name(), nullptr);                                                                  \
  EXPECT_FALSE(registry.Get##Name()->GetEntries().empty());
  ZV_ENUM_CATEGORIES(ZV_EXPECT_CATEGORY)
#undef ZV_EXPECT_CATEGORY

  // The constants are bound to their rows; constants of equal names in
  // different categories are different values.
  EXPECT_EQ(LGroundCategory::L_PLAIN.GetTable(), registry.GetGroundCategories());
  EXPECT_STREQ(LGroundCategory::L_WATER.GetText(), "L_WATER");
  EXPECT_STREQ(LAttackSource::L_WATER.GetText(), "L_WATER");
  EXPECT_EQ(LImmuneCat::L_ALWAYS.GetTable(), registry.GetImmuneCategories());
  EXPECT_STREQ(LNobleActionCat::L_SPY_RUIN.GetText(), "L_SPY_RUIN");
  // The ids must run from 0 to 4 in this order: L_GOLD is 0 and L_WHITE is 4, so a reordered table
  // fails here.
  const int resources[] = {LResourceType::L_GOLD.GetId(), LResourceType::L_RED.GetId(),
                           LResourceType::L_YELLOW.GetId(), LResourceType::L_ORANGE.GetId(),
                           LResourceType::L_WHITE.GetId()};
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(resources[i], i);
  }
  // A row that no constant names (the neutrals' race) is still a value.
  EXPECT_TRUE(registry.GetRaceCategories()->FindByName("L_NEUTRAL").IsBound());

  ASSERT_NE(registry.GetUnitTypes(), nullptr);
  ASSERT_NE(registry.GetAttacks(), nullptr);
  EXPECT_GE(registry.GetUnitTypes()->Size(), 100u);
  EXPECT_GE(registry.GetAttacks()->Size(), 40u);
}

TEST(GlobalDataLoadTest, NamedConstantsComeUnboundWhenTheirTablesGo)
{
  {
    zvtest::GameDataCopy data;
    // Declared after data, so it is destroyed first, while the copied data is still there.
    CGlobalData registry;
    ASSERT_EQ(data.LoadAll(registry).code, 0);
    EXPECT_TRUE(LUnitBranch::L_MAGE.IsBound());
  }
  // Unbound constants can still be read: they give id -1 and an empty text.
  EXPECT_FALSE(LUnitBranch::L_MAGE.IsBound());
  EXPECT_EQ(LUnitBranch::L_MAGE.GetId(), -1);
  EXPECT_STREQ(LUnitBranch::L_MAGE.GetText(), "");
}

TEST(GlobalDataLoadTest, ParametersAreCheckedBeforeAnyStepRuns)
{
  zvtest::GameDataCopy data;
  CGlobalData registry;
  const std::string folder = data.Folder();
  EXPECT_STREQ(registry.Load(0, nullptr, data.Environment()).message.c_str(), "Invalid parm");
  EXPECT_EQ(registry.Load(0, folder.c_str(), nullptr).code, -1);
  // The counter did not move: the next valid call runs step 0.
  EXPECT_EQ(registry.Load(0, folder.c_str(), data.Environment()).code, 1);
  EXPECT_NE(registry.GetTextTable(), nullptr);
  EXPECT_EQ(registry.GetUnitBranches(), nullptr);
}

// The process's registry loads once; run in a child so the test process keeps its own untouched.
TEST(GlobalDataLoadDeathTest, ProcessRegistryAnswersOnlyOnceLoaded)
{
  // The child reports through its exit code, so the checks gather in ok instead of using EXPECT
  // macros. The && also stops further loads after the first failure.
  EXPECT_EXIT(
      {
        zvtest::GameDataCopy data;
        const std::string folder = data.Folder();
        bool ok = CGlobalData::GetInstance() != nullptr && CGlobalData::Get() == nullptr;
        for (int step = 0; step < 6; ++step)
        {
          ok = ok && LoadGlobalData(folder.c_str(), data.Environment(), 0).code == (step < 5 ? 1 : 0);
          ok = ok && (CGlobalData::Get() != nullptr) == (step == 5);
        }
        const GlobalLoadResult again = LoadGlobalData(folder.c_str(), data.Environment(), 0);
        ok = ok && again.code == -1 && again.message == ky_string("Global already loaded");
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
}
