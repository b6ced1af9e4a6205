#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include <string>
#include <vector>

struct CTLBoxDisplayParm;

namespace terramaker
{
class CObjListTask;

// The stacks, ruins or cities that may be the objective of its category,
// each with its name and place, beside the minimap; selecting a line
// centres the map on it. OK makes the chosen one the objective and shows
// the new and the old target again (the view centred on a stack).
class CObjListInterf : public CScenBaseInterf
{
public:
  struct Entry
  {
    CKelmoraID id;
    std::string text;
    MapPosition cell;
  };

  CObjListInterf(CObjListTask* task, const LObjectiveCategory& category);

  const std::vector<Entry>& GetEntries() const { return m_entries; }
  // Makes the row the objective; false when nothing was chosen or the
  // visitor refused.
  bool ApplyTarget(int row);
  // "name  ( x, y )".
  static std::string LineText(const char* name, int x, int y);

private:
  void FillList();
  void OnOk();
  void OnCancel();
  void OnDouble(int line);
  void GetRowText(std::string& text, CTLBoxDisplayParm& parm, bool selected, int row);
  bool OnSelect(int line, bool select, POINT* point);

  CObjListTask* m_task;
  LObjectiveCategory m_category;
  std::vector<Entry> m_entries;
};
}
