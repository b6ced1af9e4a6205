#pragma once

#include "Terramaker/Session/EditorStorage.h"

#include <string>

class CKelmoraScenarioMap;

namespace terramaker
{
// What a save answers: success, or the reason of its failure.
struct SaveResult
{
  bool ok = false;
  std::string error;
};

// Saves the scenario where the editor keeps its scenarios, or exports it
// when asked to (or when the editor keeps export files).
SaveResult SaveScenario(CKelmoraScenarioMap& map, bool exportFile, const EditorStorage& storage);
// Replaces the scenario's rows in the scenario database.
SaveResult SaveScenarioToDatabase(CKelmoraScenarioMap& map, const EditorStorage& storage);
// Writes the export file named after the scenario, with the description
// block of its information, its first race's player and the random state.
SaveResult ExportScenarioFile(CKelmoraScenarioMap& map, const EditorStorage& storage);
// The same export written to the path.
SaveResult ExportScenarioTo(CKelmoraScenarioMap& map, const std::string& path, const EditorStorage& storage);
// The save of a scenario opened for editing: into the database, or back
// into the export file it was opened from, whatever its name is now (a
// renamed scenario never replaces another one's file). Without an opened
// file, as SaveScenario.
SaveResult SaveSessionScenario(CKelmoraScenarioMap& map, const std::string& openedFile,
                               const EditorStorage& storage);
}
