#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Menus/CMenuScenarioList.h"

namespace terramaker
{
// The menu that deletes a scenario from the database ("DLG_DELETE_MAP"),
// after asking; the list is read again and the outcome told.
class CMenuDeleteMap : public CMenuScenarioList
{
public:
  explicit CMenuDeleteMap(EditorMenuManager& manager);
  ~CMenuDeleteMap() override;

protected:
  void OnChosen(const CScenarioCatalogEntry& entry) override;

private:
  void Delete(const CKelmoraID& scenarioId);
};
}
