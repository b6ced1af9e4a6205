/*
 * Opens the encyclopedia page popup for the editor. ShowObject wraps the identifier in page
 * parameters and passes them to Show, which hands a new popup to ShowOnTop. GetShown gives null
 * when the page shown is of another class.
 */
#include "Terramaker/MapView/CEncyclopediaPopup.h"

#include "Popups/Encyclopedia/Params/CEncParamIDPlayer.h"

namespace terramaker
{
CEncyclopediaPopup::CEncyclopediaPopup(const IEncParam& param, const IKelmoraObjectMap* map, int flags)
    : CEncPagePopup(param, map, flags)
{
}

void CEncyclopediaPopup::Show(const IEncParam& param, const IKelmoraObjectMap* map, int flags)
{
  ShowOnTop(new CEncyclopediaPopup(param, map, flags));
}

void CEncyclopediaPopup::ShowObject(const CKelmoraID& id, const IKelmoraObjectMap* map, int flags)
{
  Show(CEncParamIDPlayer(id, nullptr), map, flags);
}

CEncyclopediaPopup* CEncyclopediaPopup::GetShown()
{
  return dynamic_cast<CEncyclopediaPopup*>(GetShownPage());
}
}
