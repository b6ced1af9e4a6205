#include "Popups/Sites/InstallSiteScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/Sites/Screens/CSiteMerchantInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Strategic/Tasks/MapScreenTasks.h"

void InstallSiteScreens()
{
  MapScreenTasks::SetMaker(
      MapScreenTasks::Screen::kSite,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& site, const CKelmoraID* stack) -> ITask*
      {
        if (stack == nullptr || FindObjectAs<CKelSiteMerchant>(phase.GetObjectMap(), &site) == nullptr)
          return nullptr;
        return new CTaskOpenInterfParam<CSiteMerchantInterf>(manager, &phase, site, *stack);
      });
}
