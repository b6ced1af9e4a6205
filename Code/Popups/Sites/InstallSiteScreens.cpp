/*
 * Registers two makers that turn a site into the task opening its screen, one for a site opened
 * with a stack's id and one for a visit command. Both leave the choice of screen to
 * OpenSiteScreen, which tests the class of the site's object and calls back with a tag for the
 * screen's type; the callback then creates the task. Null is an ordinary result, meaning that
 * there is nothing to open.
 */
#include "Popups/Sites/InstallSiteScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Client/Commands/CCmdStackVisitMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Popups/Sites/Screens/CSiteMageInterf.h"
#include "Popups/Sites/Screens/CSiteMercenaryInterf.h"
#include "Popups/Sites/Screens/CSiteMerchantInterf.h"
#include "Popups/Sites/Screens/CSiteTrainingCampInterf.h"
#include "Popups/Tasks/CKelTaskExclInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Stacks/CKelStack.h"

#include <type_traits>

namespace
{
// The task the open gives for the screen of the site's kind; null for a
// site that has no screen.
template <class Open> ITask* OpenSiteScreen(const IKelmoraObjectMap* map, const CKelmoraID& site, Open open)
{
  // The tag carries a type and no object: for a merchant the callback is instantiated with Screen
  // as CSiteMerchantInterf. Both makers are instantiated for each screen listed here, so a screen
  // added to the list must fit both task templates.
  if (FindObjectAs<CKelSiteMerchant>(map, &site))
    return open(std::type_identity<CSiteMerchantInterf>{});
  if (FindObjectAs<CKelSiteMage>(map, &site))
    return open(std::type_identity<CSiteMageInterf>{});
  if (FindObjectAs<CKelSiteMercs>(map, &site))
    return open(std::type_identity<CSiteMercenaryInterf>{});
  if (FindObjectAs<CKelSiteTrainer>(map, &site))
    return open(std::type_identity<CSiteTrainingCampInterf>{});
  return nullptr;
}

bool IsLocalPlayersStack(CPhaseGame& phase, const CKelmoraID& stack)
{
  const CKelStack* found = FindObjectAs<CKelStack>(phase.GetObjectMap(), &stack);
  // An id that is not in the map, or that belongs to something other than a stack, counts as not
  // the local player's.
  return found != nullptr && CKelmoraID::Equal(found->GetOwnerId(), phase.GetPlayerId());
}
}

void InstallSiteScreens()
{
  ScreenMakers::Set(
      ScreenKind::kSite,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& site, const CKelmoraID* stack) -> ITask*
      {
        // The screens opened here are built for a visiting stack, so without one there is no task.
        if (stack == nullptr)
          return nullptr;
        const CKelmoraID visitor = *stack;
        return OpenSiteScreen(phase.GetObjectMap(), site,
                              [&](auto screen) -> ITask*
                              {
                                using Screen = typename decltype(screen)::type;
                                // Capturing by reference works because OpenSiteScreen calls the
                                // callback before it returns and does not keep it.
                                return new CTaskOpenInterfParam<Screen>(manager, &phase, site, visitor);
                              });
      });
  // The server's answer to a stack that reached a site: the site's screen
  // for the local player's stack, which lets the command go when it closes.
  ScreenMakers::Set(ScreenKind::kSiteVisit,
                    [](CTaskManager* manager, CPhaseGame& phase, CCommandMsg* command) -> ITask*
                    {
                      // The cast is unchecked, so this maker may only be given stack visit
                      // commands.
                      auto* visit = static_cast<CCmdStackVisitMsg*>(command);
                      const CKelmoraID site = visit->GetSite();
                      const CKelmoraID stack = visit->GetStack();
                      // A visit by another player's stack opens nothing, and the command is not
                      // handed to any task.
                      if (!IsLocalPlayersStack(phase, stack))
                        return nullptr;
                      return OpenSiteScreen(phase.GetObjectMap(), site,
                                            [&](auto screen) -> ITask*
                                            {
                                              using Screen = typename decltype(screen)::type;
                                              // Unlike the maker above, this one gives the task
                                              // the command itself besides the two ids read from
                                              // it.
                                              return new CKelTaskExclInterf<Screen, CCmdStackVisitMsg>(
                                                  manager, &phase, visit, site, stack);
                                            });
                    });
}
