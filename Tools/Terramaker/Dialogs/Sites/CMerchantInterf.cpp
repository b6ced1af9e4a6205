/*
 * Supplies the item-specific parts of the shared site dialog and adds one control of its own, the
 * radio button that switches the site's mission flag. Stock rows are read from the merchant on
 * each call, and changes go through the visitors. The global list depends only on the chosen item
 * group, not on the stock, so it needs no refill after an addition or a deletion.
 */
#include "Terramaker/Dialogs/Sites/CMerchantInterf.h"

#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantAddItem.h"
#include "Scenario/Visitors/Sites/CVisitorMerchantDelItem.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"
#include "Terramaker/Visitors/Sites/CVisitorMerchantChangeMission.h"

namespace terramaker
{
namespace
{
constexpr const char* kMerchantDlg = "DLG_MERCHANT";

// Null when the site is missing or of another kind; the list methods then show an empty stock.
const CKelSiteMerchant* MerchantOf(const CSiteOfferInterf& dialog)
{
  return dynamic_cast<const CKelSiteMerchant*>(dialog.FindSite());
}
}

CMerchantInterf::CMerchantInterf(IDialogHost* host, const CKelmoraID& siteId)
    : CSiteOfferInterf(kMerchantDlg, host, siteId, 0, "MLBOX_CHOICE", "MLBOX_GLOBAL", "RAD_TYPE")
{
  CDialogInterf* dialog = GetDialog();
  // Makes a new handler at each call, so the two text controls do not share one object.
  auto eraser = [this]
  { return new CEraseBgHandlerTempl<CScenBaseInterf>(this, &CScenBaseInterf::EraseBackground); };
  SetControlText(dialog, "TXT_MERCHANT", InterfText(CKelmoraID("X005TA0393")), eraser());
  SetControlText(dialog, "TXT_TEMPLE", InterfText(CKelmoraID("X005TA0394")), eraser());
  // The button may be absent from the dialog, in which case the flag is neither shown nor
  // changeable here.
  if (CRadioButtonInterf* kind =
          BindRadioButton(dialog, "RAD_MERC_OR_TEMPLE", kMerchantDlg,
                          new CRButtonHandlerTempl<CMerchantInterf>(this, &CMerchantInterf::OnMission)))
  {
    const CKelSiteMerchant* merchant = MerchantOf(*this);
    // Button 0 means the mission flag is set and button 1 that it is not; OnMission reads the
    // buttons the same way, so the two must change together. A missing merchant shows button 1.
    kind->SetSelected(merchant && merchant->IsMission() ? 0 : 1);
  }
}

int CMerchantInterf::ChoiceCount() const
{
  const CKelSiteMerchant* merchant = MerchantOf(*this);
  return merchant ? static_cast<int>(merchant->GetStock().size()) : 0;
}

std::vector<CKelmoraID> CMerchantInterf::ListGlobal(int button) const
{
  return ListItemTypesOfGroup(button);
}

int CMerchantInterf::Add(const CKelmoraID& entry)
{
  // Adds one piece of the item. The visitor's result is not looked at, so unlike the other two
  // site dialogs this one never reports a refusal, and the last row is selected afterwards.
  ApplyMerchantAddItem(GetSiteId(), entry, 1, GetObjectMap(), 1);
  return -1;
}

CKelmoraID CMerchantInterf::ChoiceEntry(int row) const
{
  const CKelSiteMerchant* merchant = MerchantOf(*this);
  // A row outside the stock gives a default id, which the base class takes as nothing to show.
  return merchant && row >= 0 && row < static_cast<int>(merchant->GetStock().size())
             ? merchant->GetStock()[static_cast<std::size_t>(row)].item
             : CKelmoraID();
}

void CMerchantInterf::Delete(int row)
{
  const CKelSiteMerchant* merchant = MerchantOf(*this);
  // Names the item of the row to the visitor; negative rows have been stopped by DeleteSelected.
  if (merchant && row < static_cast<int>(merchant->GetStock().size()))
    ApplyMerchantDelItem(GetSiteId(), merchant->GetStock()[static_cast<std::size_t>(row)].item,
                         GetObjectMap(), 1);
}

void CMerchantInterf::DrawChoice(IDisplay* display, int row, bool selected)
{
  const CKelSiteMerchant* merchant = MerchantOf(*this);
  if (merchant && row < static_cast<int>(merchant->GetStock().size()))
  {
    const CKelSiteMerchant::StockEntry& line = merchant->GetStock()[static_cast<std::size_t>(row)];
    // Stock rows pass their quantity, while DrawGlobal passes 0 because an item type on offer has
    // no count.
    DrawItemRow(display, line.item, line.count, selected);
  }
}

void CMerchantInterf::DrawGlobal(IDisplay* display, const CKelmoraID& entry, bool selected)
{
  DrawItemRow(display, entry, 0, selected);
}

std::string CMerchantInterf::Describe(const CKelmoraID& entry) const
{
  return ItemTypeDescription(entry);
}

void CMerchantInterf::OnMission(int button)
{
  // Takes effect at once rather than on OK, so the scenario is marked as modified here.
  ApplyMerchantChangeMission(GetSiteId(), button == 0, GetObjectMap(), 1);
  if (GetHost())
    GetHost()->SetModified();
}
}
