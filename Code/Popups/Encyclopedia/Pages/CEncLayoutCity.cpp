/*
 * Fills the page of a city, either as a short text for a viewer with restricted knowledge or in
 * full with the stack inside and the garrison. The restriction is settled at construction, since
 * it also picks the dialog, and it holds for the life of the page. Fill writes the texts and both
 * unit panels and stores marker flags for each panel. Draw later reads those flags to put the
 * markers over the finished page.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutCity.h"

#include "Data/Modifiers/CPercent.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Encyclopedia/Pages/EncRaces.h"
#include "Popups/Encyclopedia/Pages/EncVisibility.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Strategic/Texts/UnitTexts.h"

namespace
{
const CEncLayoutGroup::SPanel& EncCityStackPanel()
{
  // Built once and shared, so that saving, filling and marker drawing all work from the same
  // control names and settings.
  static const CEncLayoutGroup::SPanel panel{"IMG_STACK_%d", "TXT_STACK_%d", 0, false, false, true};
  return panel;
}

const CEncLayoutGroup::SPanel& EncCityGarrisonPanel()
{
  static const CEncLayoutGroup::SPanel panel{"IMG_DEFENSE_%d", "TXT_DEFENSE_%d", 0, false, true, true};
  return panel;
}

// The city's upgrade marker stands this far left of its box's right edge.
constexpr int kEncCityUpgradeFromRight = 59;

// A free function, because the constructor needs the owner to choose the base's dialog before any
// part of the page exists.
const CKelmoraID* EncCityOwner(const IKelmoraObjectMap* map, const CKelmoraID& city)
{
  const CFortification* found = FindObjectAs<CFortification>(map, &city);
  return found != nullptr ? found->GetOwnerId() : nullptr;
}

ky_string EncCityRace(const CFortification& city, const IKelmoraObjectMap* map)
{
  // A city without an owner, an owner who is not found and one without a race category all pass
  // null to EncOwnerRaceText.
  if (city.GetOwnerId() == nullptr)
    return EncOwnerRaceText(nullptr);
  const CKelPlayer* owner = FindObjectAs<CKelPlayer>(map, city.GetOwnerId());
  const LRaceCategory* race = owner != nullptr ? owner->GetRaceCategory() : nullptr;
  return EncOwnerRaceText(race != nullptr ? EncRaceName(*race) : nullptr);
}
}

CEncLayoutCity::CEncLayoutCity(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                               const CKelmoraID& city, const CKelmoraID* viewer)
    : CEncLayoutGroup(host, rect, &city,
                      IsEncRestricted(EncCityOwner(objectMap, city), viewer, objectMap) ? "DLG_R_C_MISC"
                                                                                        : "DLG_R_C_CITY",
                      objectMap),
      m_restricted(IsEncRestricted(EncCityOwner(objectMap, city), viewer, objectMap))
{
  if (viewer != nullptr)
    m_viewer = *viewer;
  if (m_restricted)
    InstallErasers({"TXT_INFO"});
  else
  {
    InstallErasers({"TXT_INFO", "TXT_STACK_NAME", "TXT_REINF"});
    // Panels and markers are prepared before the first Fill, which writes into them; the
    // restricted page has neither.
    SavePanel(EncCityStackPanel());
    SavePanel(EncCityGarrisonPanel());
    LoadMarkers();
  }
  if (const CFortification* found = FindObjectAs<CFortification>(objectMap, &city))
    Fill(*found);
}

void CEncLayoutCity::OnObjectChanged(IKelScenarioObject* object)
{
  if (!IsSubject(object))
    return;
  if (const auto* city = dynamic_cast<const CFortification*>(object))
    Fill(*city);
}

void CEncLayoutCity::Fill(const CFortification& city)
{
  const ky_string race = EncCityRace(city, GetObjectMap());
  if (m_restricted)
  {
    // Returning here keeps the regeneration, the stack and the garrison out of the restricted
    // page.
    SetText("TXT_INFO", EncCityNoSpyText(city.GetName(), race).c_str());
    return;
  }
  EncCityRank rank;
  // The rank comes from the object's actual class. Only a village sets villageSize; for a capital
  // it keeps its initial value.
  rank.capital = dynamic_cast<const CCapital*>(&city) != nullptr;
  if (const auto* village = dynamic_cast<const CKelVillage*>(&city))
    rank.villageSize = village->GetVillageSize();
  CPercent regeneration;
  city.GetRegeneration(&regeneration, GetObjectMap());
  SetText("TXT_INFO", EncCityInfoText(city.GetName(), race, rank, regeneration.Get()).c_str());
  // With no stack inside, the leader's name and the group are both passed on as null, and the
  // stack panel is still filled so that it matches the city's present state.
  const CKelStack* inside = FindObjectAs<CKelStack>(GetObjectMap(), city.GetStackId());
  const CKelUnit* leader = inside != nullptr ? inside->FindLeader(GetObjectMap()) : nullptr;
  SetText("TXT_STACK_NAME", EncCityStackText(leader != nullptr ? UnitShownName(*leader) : nullptr).c_str());
  SetText("TXT_REINF", InterfText(CKelmoraID("X005TA0432")));
  const CKelmoraID* viewer = m_viewer ? &*m_viewer : nullptr;
  FillPanel(EncCityStackPanel(), inside != nullptr ? inside->GetGroup() : nullptr, viewer, m_stackFlags);
  FillPanel(EncCityGarrisonPanel(), city.GetGroup(), viewer, m_garrisonFlags);
}

void CEncLayoutCity::Draw(IDisplay* display)
{
  // The base draws first, so the markers land on top of the faces.
  CEncLayoutGroup::Draw(display);
  if (m_restricted)
    return;
  DrawMarkers(display, EncCityStackPanel(), m_stackFlags, kEncCityUpgradeFromRight);
  DrawMarkers(display, EncCityGarrisonPanel(), m_garrisonFlags, kEncCityUpgradeFromRight);
}
