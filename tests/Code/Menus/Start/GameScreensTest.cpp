#include "App/Screens/ScreenMakers.h"
#include "Menus/Start/CGameMenus.h"
#include "Popups/Install/InstallScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each runs in a process of its own (Tests.cmake): the makers are the
// process's.

namespace
{
std::string ScreenKindNames(const std::vector<ScreenKind>& kinds)
{
  std::string names;
  for (const ScreenKind kind : kinds)
    names += std::string(GetScreenKindName(kind)) + " ";
  return names;
}
} // namespace

TEST(GameScreens, TheGameInstallsAMakerForEveryScreenItsButtonsAndCommandsOpen)
{
  CGameMenus::Install();
  InstallScreens();
  EXPECT_EQ(ScreenKindNames(ScreenMakers::Missing()), "");
}

TEST(GameScreens, AStagedPartKeepsOnlyTheKindsItNamesBesideThoseInstalledBefore)
{
  CGameMenus::Install();
  InstallScreens({ScreenKind::kStrategic, ScreenKind::kSite});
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
