/*
 * Chooses and builds the dialog for a map object, a scenario-wide subject or the tool that adds a
 * player. The first two take the caller's host, pass its address to the dialog and answer null
 * when nothing fits. The last makes a host of its own and hands it to the dialog. Each function
 * only constructs the dialog and returns its ownership; showing it is left to the caller.
 */
#include "Terramaker/Dialogs/DialogOpeners.h"

#include "Data/Enums/Enumerations.h"
#include "Interface/CInterface.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Terramaker/Dialogs/Fortifications/CCapitalInterf.h"
#include "Terramaker/Dialogs/Fortifications/CCityInterf.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Items/CBagInterf.h"
#include "Terramaker/Dialogs/Scenario/CAddPlayerHost.h"
#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"
#include "Terramaker/Dialogs/Scenario/CPlayerInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenDiploInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenHintInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenPropInterf.h"
#include "Terramaker/Dialogs/Sites/CMageInterf.h"
#include "Terramaker/Dialogs/Sites/CMercInterf.h"
#include "Terramaker/Dialogs/Sites/CMerchantInterf.h"
#include "Terramaker/Dialogs/Sites/CTrainingCampInterf.h"
#include "Terramaker/Dialogs/Units/CRuinInterf.h"
#include "Terramaker/Dialogs/Units/CStackInterf.h"

namespace terramaker
{
std::unique_ptr<CInterface> MakeObjectDialog(IDialogHost& host, const CKelmoraID& objectId)
{
  IKelmoraObjectMap* map = host.GetObjectMap();
  // A host without a map and an identifier the map does not know both end in null, so callers have
  // to test the result.
  IKelScenarioObject* object = map ? map->FindObject(&objectId) : nullptr;
  if (object == nullptr)
    return nullptr;
  // The first cast that succeeds decides. A class derived from another one tested here has to come
  // before it, or it would get the base's dialog.
  if (dynamic_cast<CKelStack*>(object))
    return std::make_unique<CStackInterf>(&host, objectId);
  if (dynamic_cast<CCapital*>(object))
    return std::make_unique<CCapitalInterf>(&host, objectId);
  if (dynamic_cast<CKelVillage*>(object))
    return std::make_unique<CCityInterf>(&host, objectId);
  if (dynamic_cast<CKelRuin*>(object))
    return std::make_unique<CRuinInterf>(&host, objectId);
  if (dynamic_cast<CKelBag*>(object))
    return std::make_unique<CBagInterf>(&host, objectId);
  // Sites share one class, so their category picks the dialog, not a further cast.
  if (auto* site = dynamic_cast<CKelSite*>(object))
  {
    if (site->GetCategory() == LSiteCategory::L_TRAINER)
      return std::make_unique<CTrainingCampInterf>(&host, objectId);
    if (site->GetCategory() == LSiteCategory::L_MERCHANT)
      return std::make_unique<CMerchantInterf>(&host, objectId);
    if (site->GetCategory() == LSiteCategory::L_MAGE_TOWER)
      return std::make_unique<CMageInterf>(&host, objectId);
    if (site->GetCategory() == LSiteCategory::L_MERCENARIES)
      return std::make_unique<CMercInterf>(&host, objectId);
  }
  // Reached by objects of other classes and by a site whose category is none of the four.
  return nullptr;
}

std::unique_ptr<CInterface> MakeScenarioDialog(IDialogHost& host, ScenarioDialog which)
{
  switch (which)
  {
  case ScenarioDialog::Players:
    return std::make_unique<CPlayerInterf>(&host);
  case ScenarioDialog::Diplomacy:
    return std::make_unique<CScenDiploInterf>(&host);
  case ScenarioDialog::Objectives:
    return std::make_unique<CObjectivesInterf>(&host);
  case ScenarioDialog::Hints:
    return std::make_unique<CScenHintInterf>(&host);
  case ScenarioDialog::Properties:
    return std::make_unique<CScenPropInterf>(&host);
  }
  // Reached only by a value outside the cases above; a new enumerator needs its own case or it
  // ends here.
  return nullptr;
}

std::unique_ptr<CInterface> MakePlayerDialog(CTaskAddPlayer& tool)
{
  auto host = std::make_unique<CAddPlayerHost>(tool);
  // The dialog needs the host twice, as the pointer it works with and as the object it takes over.
  // The host stays at the same heap address when its ownership moves, so the pointer remains good.
  IDialogHost* shown = host.get();
  return std::make_unique<CPlayerInterf>(shown, std::move(host));
}
}
