#pragma once

#include "Terramaker/Menus/CMenuScenarioList.h"

namespace terramaker
{
// The menu that opens a scenario for editing ("DLG_EDIT_MAP"): the
// scenarios of the database, or the export files where the editor keeps
// those, each described when selected.
class CMenuEditMap : public CMenuScenarioList
{
public:
  explicit CMenuEditMap(EditorMenuManager& manager);
  ~CMenuEditMap() override;

protected:
  void OnChosen(const CScenarioCatalogEntry& entry) override;
};
}
