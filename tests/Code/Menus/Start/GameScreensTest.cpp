/*
 * Installs screen makers into the process-wide ScreenMakers registry and checks which screen kinds
 * end up with one. One test installs everything and expects no kind missing; the other installs
 * chosen kinds in two steps and expects each step to add only what it names. The fixture empties
 * the registry first, since its contents outlive a single test.
 */
#include "App/Screens/ScreenMakers.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/Install/InstallScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Joined into one string so that a failed comparison prints which kinds lack a maker.
std::string ScreenKindNames(const std::vector<ScreenKind>& kinds)
{
  std::string names;
  for (const ScreenKind kind : kinds)
    names += std::string(GetScreenKindName(kind)) + " ";
  return names;
}

// A test of the installers starts from no makers, whatever ran before it in
// the process.
class GameScreens : public ::testing::Test
{
protected:
  void SetUp() override
  {
    for (int kind = 0; kind < static_cast<int>(ScreenKind::kCount); ++kind)
      ScreenMakers::Clear(static_cast<ScreenKind>(kind));
  }
};
} // namespace

TEST_F(GameScreens, TheGameInstallsAMakerForEveryScreenItsButtonsAndCommandsOpen)
{
  CGameMenus::Install();
  InstallScreens();
  EXPECT_EQ(ScreenKindNames(ScreenMakers::Missing()), "");
}

TEST_F(GameScreens, AStagedPartKeepsOnlyTheKindsItNamesBesideThoseInstalledBefore)
{
  CGameMenus::Install();
  InstallScreens({ScreenKind::kStrategic, ScreenKind::kSite});
  // kWait must come from CGameMenus::Install, as the staged call names only the other two.
  for (const ScreenKind kind : {ScreenKind::kWait, ScreenKind::kStrategic, ScreenKind::kSite})
    EXPECT_TRUE(ScreenMakers::Has(kind)) << GetScreenKindName(kind);
  // The same installer's other kinds, and the next part keeps the first.
  for (const ScreenKind kind : {ScreenKind::kSiteVisit, ScreenKind::kBriefing, ScreenKind::kBeginTurn})
    EXPECT_FALSE(ScreenMakers::Has(kind)) << GetScreenKindName(kind);
  InstallScreens({ScreenKind::kBriefing});
  EXPECT_TRUE(ScreenMakers::Has(ScreenKind::kSite));
  EXPECT_TRUE(ScreenMakers::Has(ScreenKind::kBriefing));
  EXPECT_FALSE(ScreenMakers::Has(ScreenKind::kBeginTurn));
}
