/*
 * Fills ScreenMakers by running the installer of each group of screens. The full start also adds
 * the capitals' loaders and the encyclopedia; the partial one installs all the makers and then
 * clears the kinds that were neither asked for nor there before.
 */
#include "Popups/Install/InstallScreens.h"

#include "App/Screens/ScreenMakers.h"
#include "Popups/Briefing/InstallBriefings.h"
#include "Popups/Chat/InstallChatPopups.h"
#include "Popups/Diplomacy/InstallDiplomacyScreens.h"
#include "Popups/Encyclopedia/Popup/InstallEncyclopedia.h"
#include "Popups/Ending/InstallEndScreens.h"
#include "Popups/Events/InstallEventPopups.h"
#include "Popups/Fortifications/InstallFortificationScreens.h"
#include "Popups/Nobles/InstallNobleScreens.h"
#include "Popups/Options/InstallGameMenu.h"
#include "Popups/Sites/InstallSiteScreens.h"
#include "Popups/Spells/InstallSpellScreens.h"
#include "Popups/Stacks/InstallStackScreens.h"
#include "Strategic/City/InstallCapitalLoaders.h"
#include "Strategic/Views/StrategicScreens.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace
{
void InstallEveryScreenMaker()
{
  InstallStrategicScreens();
  InstallBriefings();
  InstallEndScreens();
  InstallGameMenu();
  InstallChatPopups();
  InstallEventPopups();
  InstallFortificationScreens();
  InstallStackScreens();
  InstallSiteScreens();
  InstallNobleScreens();
  InstallSpellScreens();
  InstallDiplomacyScreens();
}
}

void InstallScreens()
{
  InstallEveryScreenMaker();
  InstallCapitalLoaders();
  InstallEncyclopedia();
}

void InstallScreens(std::initializer_list<ScreenKind> only)
{
  constexpr auto kKinds = static_cast<std::size_t>(ScreenKind::kCount);
  std::array<bool, kKinds> had{};
  // Noted before the installers run, since afterwards an earlier maker cannot be told from a new
  // one.
  for (std::size_t i = 0; i < kKinds; ++i)
    had[i] = ScreenMakers::Has(static_cast<ScreenKind>(i));
  InstallEveryScreenMaker();
  for (std::size_t i = 0; i < kKinds; ++i)
  {
    const auto kind = static_cast<ScreenKind>(i);
    // With only kStrategic named and no kCity maker before the call, kCity is cleared again; had
    // it been there, the kind would keep a maker.
    if (!had[i] && std::find(only.begin(), only.end(), kind) == only.end())
      ScreenMakers::Clear(kind);
  }
  // This depends on the list alone: a strategic maker from before does not bring the loaders.
  if (std::find(only.begin(), only.end(), ScreenKind::kStrategic) != only.end())
    InstallCapitalLoaders();
}
