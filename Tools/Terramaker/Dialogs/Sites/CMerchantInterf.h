#pragma once

#include "Terramaker/Dialogs/Sites/CSiteOfferInterf.h"

namespace terramaker
{
// The editor's dialog of a merchant: its item lines with their quantities,
// the item types of a category group to add, and whether it is a merchant
// or a temple.
class CMerchantInterf : public CSiteOfferInterf
{
public:
  CMerchantInterf(IDialogHost* host, const CKelmoraID& siteId);

protected:
  int ChoiceCount() const override;
  std::vector<CKelmoraID> ListGlobal(int button) const override;
  int Add(const CKelmoraID& entry) override;
  CKelmoraID ChoiceEntry(int row) const override;
  void Delete(int row) override;
  void DrawChoice(IDisplay* display, int row, bool selected) override;
  void DrawGlobal(IDisplay* display, const CKelmoraID& entry, bool selected) override;
  std::string Describe(const CKelmoraID& entry) const override;

private:
  void OnMission(int button);
};
}
