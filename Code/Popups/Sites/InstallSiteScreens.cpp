#include "Popups/Sites/InstallSiteScreens.h"

#include "App/Phases/CPhaseGame.h"
#include "Popups/Sites/Screens/CSiteMageInterf.h"
#include "Popups/Sites/Screens/CSiteMercenaryInterf.h"
#include "Popups/Sites/Screens/CSiteMerchantInterf.h"
#include "Popups/Sites/Screens/CSiteTrainingCampInterf.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Strategic/Tasks/MapScreenTasks.h"

void InstallSiteScreens()
{
  MapScreenTasks::SetMaker(
      MapScreenTasks::Screen::kSite,
      [](CTaskManager* manager, CPhaseGame& phase, const CKelmoraID& site, const CKelmoraID* stack) -> ITask*
      {
        if (stack == nullptr)
          return nullptr;
        if (FindObjectAs<CKelSiteMerchant>(phase.GetObjectMap(), &site))
          return new CTaskOpenInterfParam<CSiteMerchantInterf>(manager, &phase, site, *stack);
        if (FindObjectAs<CKelSiteMage>(phase.GetObjectMap(), &site))
          return new CTaskOpenInterfParam<CSiteMageInterf>(manager, &phase, site, *stack);
        if (FindObjectAs<CKelSiteMercs>(phase.GetObjectMap(), &site))
          return new CTaskOpenInterfParam<CSiteMercenaryInterf>(manager, &phase, site, *stack);
        if (FindObjectAs<CKelSiteTrainer>(phase.GetObjectMap(), &site))
          return new CTaskOpenInterfParam<CSiteTrainingCampInterf>(manager, &phase, site, *stack);
        return nullptr;
      });
}
