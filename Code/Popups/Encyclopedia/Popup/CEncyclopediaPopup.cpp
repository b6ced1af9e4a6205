/*
 * Adds live updates to the page popup: a popup on a scenario object registers with the phase as a
 * listener, and each change notice goes to the page and then asks for a redraw. Show hands the new
 * popup to the base class, which keeps track of it and deletes it.
 */
#include "Popups/Encyclopedia/Popup/CEncyclopediaPopup.h"

#include "Base/CKelmoraID.h"
#include "Client/Session/CPhase.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Popups/Encyclopedia/Pages/IEncLayout.h"
#include "Popups/Encyclopedia/Params/IEncParam.h"

namespace
{
// Subjects of the scenario change while the game runs; types do not.
bool IsEncScenarioObject(const IEncParam& param)
{
  const CKelmoraID* id = param.HasObjectId() ? param.GetObjectId() : nullptr;
  return id != nullptr && id->GetCategory() == ParseIdCategory("S");
}
}

CEncyclopediaPopup::CEncyclopediaPopup(const IEncParam& param, CPhase& phase, int flags)
    : CEncPagePopup(param, phase.GetObjectMap(), flags)
{
  // A race's share has no object id, so its page is never registered.
  if (IsEncScenarioObject(param))
    m_registration = phase.AddClientListener(this);
}

CEncyclopediaPopup::~CEncyclopediaPopup() = default;

void CEncyclopediaPopup::Show(const IEncParam& param, CPhase& phase, int flags)
{
  ShowOnTop(new CEncyclopediaPopup(param, phase, flags));
}

CEncyclopediaPopup* CEncyclopediaPopup::GetShown()
{
  // Null too when the popup shown is of another class.
  return dynamic_cast<CEncyclopediaPopup*>(GetShownPage());
}

void CEncyclopediaPopup::OnObjectChanged(IKelScenarioObject* object)
{
  if (IEncLayout* page = GetPage())
    page->OnObjectChanged(object);
  Invalidate();
}
