#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include <string>
#include <vector>

class CKelmoraMsgBox;
struct CTLBoxDisplayParm;

namespace terramaker
{
// The scenario's hints, one row a turn: one is deleted after a question,
// and up to 20 are added in the add-hint dialog over this one.
class CScenHintInterf : public CScenBaseInterf
{
public:
  static constexpr int kMaxHints = 20;

  explicit CScenHintInterf(IDialogHost* host);

  void OnActivate(bool active, bool byApplication) override;
  void Refresh();
  std::vector<CKelmoraID> GetHints() const;

private:
  void OnOk();
  void OnDelete();
  void OnInsert();
  void AnswerDelete(CKelmoraMsgBox* box, bool yes);
  bool OnSelect(int line, bool select, POINT* point);
  void GetRowText(std::string& text, CTLBoxDisplayParm& parm, bool selected, int row);

  int m_chosen = -1;
};
}
