/*
 * Puts a site's title and description into a single text box, first from the object map and then
 * from the changed object itself. Fill ignores null and objects of another class, so the text then
 * stays as it was.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutSite.h"

#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSite.h"

CEncLayoutSite::CEncLayoutSite(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                               const CKelmoraID& site)
    : IEncLayout(host, rect, &site, "DLG_R_C_MISC", objectMap)
{
  InstallErasers({"TXT_INFO"});
  Fill(FindObjectAs<CKelSite>(objectMap, &site));
}

void CEncLayoutSite::OnObjectChanged(IKelScenarioObject* object)
{
  if (IsSubject(object))
    Fill(object);
}

void CEncLayoutSite::Fill(IKelScenarioObject* object)
{
  if (const auto* site = dynamic_cast<const CKelSite*>(object))
    SetText("TXT_INFO", EncSiteText(site->GetTitle(), site->GetDescription()).c_str());
}
