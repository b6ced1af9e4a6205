/*
 * Connects the game phase and the battle screen to the popup by handing them opener functions.
 * Each opener packs its subject into a local parameter and calls Show, which builds the page
 * before it returns, so the parameter may end there.
 */
#include "Popups/Encyclopedia/Popup/InstallEncyclopedia.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CKelmoraID.h"
#include "Popups/Encyclopedia/Params/CEncParamIDPlayer.h"
#include "Popups/Encyclopedia/Params/CEncParamRaceCategory.h"
#include "Popups/Encyclopedia/Popup/CEncyclopediaPopup.h"
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"
#include "Scenario/Items/CKelBag.h"
#include "Strategic/Battle/Screen/CBattleViewerInGame.h"

namespace
{
void OpenEncyclopedia(CPhaseGame& phase, const CKelmoraID& subject, const CKelmoraID* viewer, int mode)
{
  // Bags gain the contents flag on top of the caller's mode: mode 2 becomes 0x42.
  const int flags = subject.GetType() == CKelBag::kIdType ? mode | EncFlags::kBagContents : mode;
  const CEncParamIDPlayer param(subject, viewer);
  CEncyclopediaPopup::Show(param, phase, flags);
}
}

void InstallEncyclopedia()
{
  // The map's viewer is the phase's own player; the battle screen passes a viewer itself.
  CPhaseGame::SetEncyclopediaOpener([](CPhaseGame& phase, const CKelmoraID& subject, int mode)
                                    { OpenEncyclopedia(phase, subject, phase.GetPlayerId(), mode); });
  CPhaseGame::SetRaceEncyclopediaOpener(
      [](CPhaseGame& phase, const LRaceCategory& race)
      {
        const CEncParamRaceCategory param(race);
        CEncyclopediaPopup::Show(param, phase, 0);
      });
  CBattleViewerInGame::SetEncyclopediaOpener(&OpenEncyclopedia);
}
