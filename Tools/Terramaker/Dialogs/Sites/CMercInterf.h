#pragma once

#include "Terramaker/Dialogs/Sites/CSiteOfferInterf.h"

namespace terramaker
{
// The editor's dialog of a mercenary camp: the unit types it offers, and
// the soldiers of a race (or of none) it does not offer yet.
class CMercInterf : public CSiteOfferInterf
{
public:
  CMercInterf(IDialogHost* host, const CKelmoraID& siteId);

protected:
  int ChoiceCount() const override;
  std::vector<CKelmoraID> ListGlobal(int button) const override;
  int Add(const CKelmoraID& entry) override;
  CKelmoraID ChoiceEntry(int row) const override;
  void Delete(int row) override;
  void DrawChoice(IDisplay* display, int row, bool selected) override;
  void DrawGlobal(IDisplay* display, const CKelmoraID& entry, bool selected) override;
  bool RefillsAfterDelete() const override { return true; }
};
}
