/*
 * Asks before it removes the chosen scenario, then reads the list again and reports the outcome.
 * The base class runs the list and calls OnChosen; the removal starts only from the answer to the
 * question.
 */
#include "Terramaker/Menus/CMenuDeleteMap.h"

#include "Base/CKelmoraID.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Model/ScenarioRemoval.h"

namespace terramaker
{
CMenuDeleteMap::CMenuDeleteMap(EditorMenuManager& manager)
    : CMenuScenarioList(manager, SLayout{"DLG_DELETE_MAP", "TLBOX_CHOOSE", "BTN_BACK"}, false)
{
}

CMenuDeleteMap::~CMenuDeleteMap() = default;

void CMenuDeleteMap::OnChosen(const CScenarioCatalogEntry& entry)
{
  // The answer can come after this call has returned, so the lambda keeps its own copy of the
  // identifier instead of the entry.
  const CKelmoraID scenarioId = entry.scenarioId;
  Box().Ask(InterfText(CKelmoraID("X001TA0008")), [this, scenarioId] { Delete(scenarioId); });
}

void CMenuDeleteMap::Delete(const CKelmoraID& scenarioId)
{
  const EditorStorage storage = EditorApp::Get().GetStorage();
  const bool removed = RemoveScenario(storage.scenarios.c_str(), scenarioId);
  if (!removed)
    storage.Log(LastRemoveScenarioError());
  Rebuild();
  Box().Tell(InterfText(CKelmoraID(removed ? "X001TA0006" : "X001TA0007")));
}
}
