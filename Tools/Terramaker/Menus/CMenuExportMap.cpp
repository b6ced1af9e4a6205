/*
 * Takes the chosen scenario past a possible question about overwriting to an export that runs in
 * the work box. The export streams the scenario from the database into a fresh map and saves that
 * map, so it needs nothing of the catalogue entry but the identifier. The path worked out in
 * OnChosen serves the test for an existing file and the texts; it is not handed to the saving.
 */
#include "Terramaker/Menus/CMenuExportMap.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"
#include "Terramaker/App/EditorApp.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Session/ScenarioSaving.h"

#include <fstream>

namespace terramaker
{
namespace
{
// The path replaces both %EXPORTFILENAME% and %FILE%, so a text can use either.
std::string ExportText(const char* textId, const std::string& name, const std::string& path)
{
  ky_string text = InterfText(CKelmoraID(textId));
  ReplacePlaceholder(text, "%SCENARIONAME%", name.c_str());
  ReplacePlaceholder(text, "%EXPORTFILENAME%", path.c_str());
  ReplacePlaceholder(text, "%FILE%", path.c_str());
  return text.c_str();
}

// Reads the scenario from the database and writes its export file.
bool ExportFromDatabase(const CKelmoraID& scenarioId, const EditorStorage& storage)
{
  CKelmoraScenarioMap map(scenarioId);
  CKelStreamEnvDB env(&scenarioId, CKelStreamEnvDB::kModeRead, storage.scenarios.c_str());
  // The environment is tested first, so the map is not streamed from one that failed to open.
  if (env.HasError() || !map.Stream(&env))
  {
    storage.Log(env.HasError() ? env.GetError() : "Unknown error");
    return false;
  }
  return SaveScenario(map, true, storage).ok;
}
}

CMenuExportMap::CMenuExportMap(EditorMenuManager& manager)
    : CMenuScenarioList(manager, SLayout{"DLG_EXPORT_MAP", "TLBOX_SCENARIO", "BTN_CANCEL"}, false)
{
}

CMenuExportMap::~CMenuExportMap() = default;

void CMenuExportMap::OnChosen(const CScenarioCatalogEntry& entry)
{
  const CKelmoraID scenarioId = entry.scenarioId;
  const std::string name = entry.name.c_str();
  const std::string path = ExportFilePath(EditorApp::Get().GetStorage().exports, name);
  // Being able to open the file for reading counts as existing. The stream is a temporary that
  // closes with the condition, so the file is not held open when the export writes it.
  if (std::ifstream(path).is_open())
    Box().Ask(ExportText("X001TA0010", name, path),
              [this, scenarioId, name, path] { Export(scenarioId, name, path); });
  else
    Export(scenarioId, name, path);
}

void CMenuExportMap::Export(const CKelmoraID& scenarioId, const std::string& name, const std::string& path)
{
  m_work.Run(ExportText("X001TA0009", name, path), true,
             [this, scenarioId]
             {
               const bool ok = ExportFromDatabase(scenarioId, EditorApp::Get().GetStorage());
               Box().Tell(InterfText(CKelmoraID(ok ? "X001TA0011" : "X001TA0012")));
             });
}
}
