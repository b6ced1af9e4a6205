/*
 * Opens a scenario by streaming it into a new map object and then checking it. The constructor
 * reports no failure itself: Drop destroys the map, keeps the reason and logs it, so a null map is
 * the sign of failure that callers have to test.
 */
#include "Terramaker/Session/EditorSession.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Terramaker/Session/NewScenario.h"
#include "Terramaker/Session/ScenarioChecks.h"

namespace terramaker
{
namespace
{
constexpr const char* kUnknownError = "Unknown error";

std::string FailureOf(const IKelmoraStreamEnv& env)
{
  return env.HasError() ? env.GetError() : kUnknownError;
}
}

EditorSession::EditorSession(const CKelmoraID& scenarioId, const std::string& sourceName,
                             const EditorStorage& storage)
    : m_storage(storage), m_map(std::make_unique<CKelmoraScenarioMap>(scenarioId))
{
  // A failed load has already dropped the map, and Check dereferences it.
  if (Load(sourceName))
  {
    Check();
  }
}

EditorSession::~EditorSession() = default;

bool EditorSession::IsNameOfAnotherScenario(const std::string& name) const
{
  return m_map != nullptr &&
         terramaker::IsNameOfAnotherScenario(name, m_storage, *m_map->GetScenarioId(), m_sourcePath);
}

void EditorSession::Drop(const std::string& reason)
{
  m_map.reset();
  m_error = reason;
  m_storage.Log(reason);
}

bool EditorSession::Load(const std::string& sourceName)
{
  std::unique_ptr<IKelmoraStreamEnv> env;
  if (m_storage.database)
  {
    env = std::make_unique<CKelStreamEnvDB>(m_map->GetScenarioId(), CKelStreamEnvDB::kModeRead,
                                            m_storage.scenarios.c_str());
  }
  else
  {
    std::string path = m_storage.exports;
    // A separator is added only when needed: "exports" and "abc" give "exports/abc.sg", "exports/"
    // gives the same, and an empty folder gives "abc.sg".
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
    {
      path += '/';
    }
    path += sourceName + ".sg";
    m_sourcePath = path;
    env = std::make_unique<CKelStreamEnvFile>(path.c_str(), m_map->GetScenarioId());
  }
  // Streaming is not tried on an environment already in error. If Stream fails without setting an
  // error, the reason becomes "Unknown error".
  if (env->HasError() || !m_map->Stream(env.get()))
  {
    Drop(FailureOf(*env));
    return false;
  }
  return true;
}

bool EditorSession::Check()
{
  // The else chain matters: the first failed check drops the map, so no later check may
  // dereference it.
  if (!CheckPlan(*m_map))
  {
    Drop("Invalid plan");
  }
  else if (!CheckLists(*m_map))
  {
    Drop("Invalid lists");
  }
  else if (!CheckObjectPositions(*m_map))
  {
    Drop("Invalid object pos");
  }
  return m_map != nullptr;
}
}
