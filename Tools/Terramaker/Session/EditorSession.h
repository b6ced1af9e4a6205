#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Session/EditorStorage.h"

#include <memory>
#include <string>

class CKelmoraScenarioMap;

namespace terramaker
{
// One scenario opened for editing: loaded from the scenario database, or
// from the export file "exports/<source name>.sg", then checked (plan,
// lists, object positions). A scenario that cannot be loaded or fails a
// check is dropped, with the reason in the log ("Invalid plan", "Invalid
// lists", "Invalid object pos" or the storage's text).
class EditorSession
{
public:
  EditorSession(const CKelmoraID& scenarioId, const std::string& sourceName, const EditorStorage& storage);
  ~EditorSession();
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  // The scenario, null when loading or a check failed.
  CKelmoraScenarioMap* GetScenarioMap() const { return m_map.get(); }
  bool HasScenario() const { return m_map != nullptr; }
  // Why the scenario was dropped; empty while it is held.
  const std::string& GetError() const { return m_error; }
  const EditorStorage& GetStorage() const { return m_storage; }
  // The export file the scenario was read from; empty in the database.
  const std::string& GetSourcePath() const { return m_sourcePath; }
  // Whether another scenario where the editor keeps them has the name (or
  // one of the same file name) already; false without a scenario.
  bool IsNameOfAnotherScenario(const std::string& name) const;

private:
  bool Load(const std::string& sourceName);
  bool Check();
  void Drop(const std::string& reason);

  EditorStorage m_storage;
  std::unique_ptr<CKelmoraScenarioMap> m_map;
  std::string m_error;
  std::string m_sourcePath;
};
}
