/*
 * Carries the title and description between a site and the two edit boxes of its dialog.
 * FillSiteTexts loads them, and ApplySiteTexts reads them back and changes the site only when at
 * least one differs.
 */
#include "Terramaker/Dialogs/Sites/SiteTexts.h"

#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSite.h"
#include "Terramaker/Visitors/Sites/CVisitorChangeSiteInfo.h"

#include <string>

namespace terramaker
{
void FillSiteTexts(CDialogInterf* dialog, const CKelSite* site)
{
  if (CEditBoxInterf* title = FindControlAs<CEditBoxInterf>(dialog, "EDIT_TITLE"))
    title->SetText(site && site->GetTitle() ? site->GetTitle() : "");
  if (CEditBoxInterf* description = FindControlAs<CEditBoxInterf>(dialog, "EDIT_DESCRIPTION"))
    description->SetText(site && site->GetDescription() ? site->GetDescription() : "");
}

bool ApplySiteTexts(CDialogInterf* dialog, const CKelmoraID& siteId, IKelmoraObjectMap* map)
{
  const CEditBoxInterf* title = FindControlAs<CEditBoxInterf>(dialog, "EDIT_TITLE");
  const CEditBoxInterf* description = FindControlAs<CEditBoxInterf>(dialog, "EDIT_DESCRIPTION");
  // A null text becomes an empty string here, since a std::string must not be built from null.
  const std::string newTitle = title && title->GetText() ? title->GetText() : "";
  const std::string newDescription = description && description->GetText() ? description->GetText() : "";
  const CKelSite* site = FindObjectAs<CKelSite>(map, &siteId);
  // A null text in the site compares as empty, so a site without a title matches an empty box and
  // is not changed.
  if (site == nullptr || (newTitle == (site->GetTitle() ? site->GetTitle() : "") &&
                          newDescription == (site->GetDescription() ? site->GetDescription() : "")))
    return false;
  return ApplyChangeSiteInfo(siteId, newTitle.c_str(), newDescription.c_str(), map, 1);
}
}
