#pragma once

#include "Terramaker/Dialogs/Sites/CSiteOfferInterf.h"

namespace terramaker
{
// The editor's dialog of a mage tower: its spells, and the spells of a
// level to add (a spell it offers already is refused with a beep).
class CMageInterf : public CSiteOfferInterf
{
public:
  CMageInterf(IDialogHost* host, const CKelmoraID& siteId);

protected:
  int ChoiceCount() const override;
  std::vector<CKelmoraID> ListGlobal(int button) const override;
  int Add(const CKelmoraID& entry) override;
  CKelmoraID ChoiceEntry(int row) const override;
  int PageLayout() const override { return 1; }
  void Delete(int row) override;
  void DrawChoice(IDisplay* display, int row, bool selected) override;
  void DrawGlobal(IDisplay* display, const CKelmoraID& entry, bool selected) override;
  std::string Describe(const CKelmoraID& entry) const override;
};
}
