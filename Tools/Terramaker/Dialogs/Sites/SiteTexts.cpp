#include "Terramaker/Dialogs/Sites/SiteTexts.h"

#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Scenario/Sites/CKelSite.h"
#include "Terramaker/Visitors/Sites/CVisitorChangeSiteInfo.h"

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
  return ApplyChangeSiteInfo(siteId, title && title->GetText() ? title->GetText() : "",
                             description && description->GetText() ? description->GetText() : "", map, 1);
}
}
