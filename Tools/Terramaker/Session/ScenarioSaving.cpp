/*
 * Writes a scenario to the database or to an export file and turns each failure into a logged
 * SaveResult. SaveScenario and SaveSessionScenario choose the target, and both ways of exporting
 * meet in ExportScenarioTo, which fills the description block, streams the map into a file beside
 * the target and renames that over it. The map writes itself through a stream environment, so
 * database and file share the same Stream call.
 */
#include "Terramaker/Session/ScenarioSaving.h"

#include "Base/Random.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Terramaker/Session/FileNames.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace terramaker
{
namespace
{
constexpr const char* kUnknownError = "Unknown error";
constexpr const char* kNewFileSuffix = ".new";

void RemoveNewFile(const std::string& path)
{
  // The error code form does not throw on a failed removal, so cleaning up cannot hide the failure
  // being reported. A file that was never created is no error either.
  std::error_code error;
  std::filesystem::remove(path, error);
}

SaveResult Failed(const EditorStorage& storage, const IKelmoraStreamEnv& env)
{
  // The stream can fail without the environment recording an error, hence the fallback text. The
  // environment must still exist here, as it holds the reason.
  SaveResult result{false, env.HasError() ? env.GetError() : kUnknownError};
  storage.Log(result.error);
  return result;
}

SaveResult Failed(const EditorStorage& storage, const std::string& reason)
{
  storage.Log(reason);
  return {false, reason};
}

// The description block of an export: the information, the player of the
// first race of the race order, the random generator's state.
void FillDescription(CSaveDescriptionBlock& block, const CScenarioInfo& info, const IKelmoraObjectMap& map)
{
  block.SetScenarioInfo(info);
  const CScenarioInfo::RaceOrder& order = info.GetRaceOrder();
  // Without a race order, or without a player of its first race, the block's player fields are
  // left as they were constructed.
  if (const CKelPlayer* first = !order.empty() ? FindPlayerByRace(order.front(), &map) : nullptr)
  {
    block.SetPlayerName(first->GetName());
    block.SetPlayerRace(order.front().GetId());
    block.SetPlayerLord(first->GetLordCategory() != nullptr ? first->GetLordCategory()->GetId() : 0);
    block.SetPlayerFace(first->GetFace());
  }
  int index = 0;
  uint32_t table[CSaveDescriptionBlock::kRandomWords] = {};
  GetRandomState(&index, table);
  int32_t words[CSaveDescriptionBlock::kRandomWords];
  // The block takes signed words, so each is converted with its bits kept: 0xFFFFFFFF becomes -1.
  for (int i = 0; i < CSaveDescriptionBlock::kRandomWords; ++i)
  {
    words[i] = static_cast<int32_t>(table[i]);
  }
  block.SetRandomState(index, words);
}
}

SaveResult SaveScenario(CKelmoraScenarioMap& map, bool exportFile, const EditorStorage& storage)
{
  // Asking for an export wins over the database; without a database the answer is an export either
  // way.
  return exportFile || !storage.database ? ExportScenarioFile(map, storage)
                                         : SaveScenarioToDatabase(map, storage);
}

SaveResult SaveScenarioToDatabase(CKelmoraScenarioMap& map, const EditorStorage& storage)
{
  CKelStreamEnvDB env(map.GetScenarioId(), CKelStreamEnvDB::kModeWrite, storage.scenarios.c_str());
  // The order matters: a failed stream ends the chain before Commit, so a partly written scenario
  // is never committed.
  if (env.HasError() || !map.Stream(&env) || !env.Commit())
  {
    return Failed(storage, env);
  }
  return {true, {}};
}

SaveResult SaveSessionScenario(CKelmoraScenarioMap& map, const std::string& openedFile,
                               const EditorStorage& storage)
{
  if (storage.database || openedFile.empty())
  {
    return SaveScenario(map, false, storage);
  }
  return ExportScenarioTo(map, openedFile, storage);
}

SaveResult ExportScenarioFile(CKelmoraScenarioMap& map, const EditorStorage& storage)
{
  const CScenarioInfo* info = GetScenarioInfo(&map);
  if (info == nullptr)
  {
    return Failed(storage, "Export: the scenario has no information");
  }
  const std::string path = ExportFilePath(storage.exports, info->GetName());
  if (path.empty())
  {
    return Failed(storage, "Export: the scenario's name makes no file name");
  }
  return ExportScenarioTo(map, path, storage);
}

SaveResult ExportScenarioTo(CKelmoraScenarioMap& map, const std::string& path, const EditorStorage& storage)
{
  const CScenarioInfo* info = GetScenarioInfo(&map);
  if (info == nullptr)
  {
    return Failed(storage, "Export: the scenario has no information");
  }
  CSaveDescriptionBlock block;
  FillDescription(block, *info, map);
  // The scenario goes into a file of its own first: the export it replaces
  // stays whole until the new one is complete.
  const std::string written = path + kNewFileSuffix;
  {
    // The inner scope destroys the environment before the rename below, which must not move a file
    // that is still being written.
    CKelStreamEnvFile env(written.c_str(), map.GetScenarioId(), static_cast<const void*>(block.Data()));
    if (env.HasError() || !map.Stream(&env))
    {
      // The result is built while env still holds its error, then the incomplete file is removed.
      SaveResult result = Failed(storage, env);
      RemoveNewFile(written);
      return result;
    }
  }
  std::error_code error;
  // The new file lies in the target's own folder because a rename cannot cross file systems. If it
  // fails, the old export remains and only the new file is removed.
  std::filesystem::rename(written, path, error);
  if (error)
  {
    RemoveNewFile(written);
    return Failed(storage, "Export: the file '" + path + "' cannot be replaced");
  }
  return {true, {}};
}
}
