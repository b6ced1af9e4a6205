#pragma once

#include "Data/Enums/Enumerations.h"
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include <string>
#include <vector>

struct CTLBoxDisplayParm;

namespace terramaker
{
class CObjvSetTask;

// The list of objective categories: no objective is set at once, the
// others lead on to the dialog of their target.
class CObjvSetInterf : public CScenBaseInterf
{
public:
  explicit CObjvSetInterf(CObjvSetTask* task);

  const std::vector<LObjectiveCategory>& GetCategories() const { return m_categories; }
  // Takes the category of the row, as OK does.
  void Choose(int row);

private:
  void OnOk();
  void OnCancel();
  void OnDouble(int line);
  void GetRowText(std::string& text, CTLBoxDisplayParm& parm, bool selected, int row);

  CObjvSetTask* m_task;
  std::vector<LObjectiveCategory> m_categories;
};
}
