#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Menus/CMenuScenarioList.h"
#include "Terramaker/Menus/CWorkBox.h"

#include <string>

namespace terramaker
{
// The menu that exports a scenario of the database to its ".sg" file in the
// exports folder ("DLG_EXPORT_MAP"), asking first when the file exists; the
// export runs under a box that names the file, then the outcome is told.
class CMenuExportMap : public CMenuScenarioList
{
public:
  explicit CMenuExportMap(EditorMenuManager& manager);
  ~CMenuExportMap() override;

protected:
  void OnChosen(const CScenarioCatalogEntry& entry) override;

private:
  void Export(const CKelmoraID& scenarioId, const std::string& name, const std::string& path);

  CWorkBox m_work;
};
}
