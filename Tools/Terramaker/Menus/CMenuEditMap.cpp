/*
 * Passes the chosen scenario on to the menu manager, which opens it for editing; listing and
 * selecting are left to the base class.
 */
#include "Terramaker/Menus/CMenuEditMap.h"

#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Menus/EditorMenuManager.h"

#include <filesystem>

namespace terramaker
{
CMenuEditMap::CMenuEditMap(EditorMenuManager& manager)
    : CMenuScenarioList(manager, SLayout{"DLG_EDIT_MAP", "TLBOX_CHOOSE", "BTN_BACK"},
                        !EditorApp::Get().GetSettings().GetTerramakerDatabase())
{
}

CMenuEditMap::~CMenuEditMap() = default;

// A path "exports/Map.sg" gives "Map"; an empty path gives an empty text.
void CMenuEditMap::OnChosen(const CScenarioCatalogEntry& entry)
{
  // The export file's name without its folder and extension.
  Manager().EditScenario(entry.scenarioId, std::filesystem::path(entry.path.c_str()).stem().string());
}
}
