#pragma once

#include "Base/CKelmoraID.h"

class CDialogInterf;
class CKelSite;
class IKelmoraObjectMap;

namespace terramaker
{
// The title and description fields of the site dialogs.

// The texts of their captions, "TXT_CAP_TITLE" and "TXT_CAP_DESCRIPTION".
inline constexpr const char* kSiteTitleCaption = "X120TA0089";
inline constexpr const char* kSiteDescriptionCaption = "X110TA0002";

// Fills "EDIT_TITLE" and "EDIT_DESCRIPTION" from the site.
void FillSiteTexts(CDialogInterf* dialog, const CKelSite* site);
// Stores the two fields in the site: true when they changed it.
bool ApplySiteTexts(CDialogInterf* dialog, const CKelmoraID& siteId, IKelmoraObjectMap* map);
}
