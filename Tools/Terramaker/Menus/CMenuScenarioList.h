#pragma once

#include "Terramaker/Menus/CMenuBase.h"

#include <memory>
#include <string>
#include <vector>

class CButtonInterf;
class CScenarioCatalog;
class CTextListBox;
struct CScenarioCatalogEntry;
struct CTLBoxDisplayParm;

namespace terramaker
{
// The menus that list the scenario catalogue: one row per scenario (its
// name), sorted by that name; the list's step buttons (the arrow keys), the
// page keys and the mouse wheel move the selection. "BTN_OK" (Enter, or a
// double click on a row) acts on the selected one, the back button (Esc)
// returns to the main menu; "BTN_OK" is disabled while the list is empty.
// Where the dialog has "TXT_DESCRIPTION" the selected scenario is described
// there.
class CMenuScenarioList : public CMenuBase
{
public:
  struct SLayout
  {
    const char* dialog;
    const char* list;
    const char* back;
  };
  // From the database, or (fromExports) the export files.
  CMenuScenarioList(EditorMenuManager& manager, const SLayout& layout, bool fromExports);
  ~CMenuScenarioList() override;

  const CScenarioCatalog& GetCatalog() const { return *m_catalog; }
  CTextListBox* GetList() const { return m_list; }
  const CScenarioCatalogEntry* Selected() const;
  // The scenario of the row; null outside the list.
  const CScenarioCatalogEntry* EntryAt(int row) const;
  void OnOk();

protected:
  // What BTN_OK does with the selected scenario.
  virtual void OnChosen(const CScenarioCatalogEntry& entry) = 0;
  // Reads the catalogue again (after a change) and clears the description.
  void Rebuild();

private:
  void BuildCatalogue();
  void GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  bool OnSelect(int index, bool select, POINT* point);
  void OnDoubleClick(int index);
  void Describe(int index);
  void OnWheel(WPARAM wParam, LPARAM lParam);

  bool m_fromExports;
  std::unique_ptr<CScenarioCatalog> m_catalog;
  // The catalogue's indices in the order of the rows.
  std::vector<int> m_rows;
  int m_wheelHandler = -1;
  CTextListBox* m_list = nullptr;
  CButtonInterf* m_ok = nullptr;
};
}
