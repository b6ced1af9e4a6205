/*
 * Writes one text naming the race of a rod's owner, at construction and whenever the rod itself
 * changes. An object that is not a rod leaves the text alone.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutRod.h"

#include "Popups/Encyclopedia/Pages/EncRaces.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"

CEncLayoutRod::CEncLayoutRod(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                             const CKelmoraID& rod)
    : IEncLayout(host, rect, &rod, "DLG_R_C_ROD", objectMap)
{
  InstallErasers({"TXT_INFO"});
  Fill(FindObjectAs<CKelRod>(objectMap, &rod));
}

void CEncLayoutRod::OnObjectChanged(IKelScenarioObject* object)
{
  if (IsSubject(object))
    Fill(object);
}

void CEncLayoutRod::Fill(IKelScenarioObject* object)
{
  const auto* rod = dynamic_cast<const CKelRod*>(object);
  if (rod == nullptr)
    return;
  // The rod holds just its owner's id, so the race comes through the player; an owner or race not
  // found yields the text for a null name.
  const CKelPlayer* owner = FindObjectAs<CKelPlayer>(GetObjectMap(), rod->GetOwnerId());
  const LRaceCategory* race = owner != nullptr ? owner->GetRaceCategory() : nullptr;
  SetText("TXT_INFO", EncRodText(race != nullptr ? EncRaceName(*race) : nullptr).c_str());
}
