/*
 * Fills the page of one stack in one of two forms, full or restricted, by what IsEncRestricted
 * says of the stack's owner and the viewer. The constructor settles the form once and prepares the
 * dialog's controls for it, so later refills must keep to it. The constructor and OnObjectChanged
 * both go through Fill, which hands the stack to the method of the page's form. The fills and Draw
 * share the marker flags, and Draw paints the markers over the finished page.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutStack.h"

#include "Data/Races/TRaceType.h"
#include "Popups/Encyclopedia/Pages/EncVisibility.h"
#include "Popups/Encyclopedia/Texts/EncObjectTexts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Strategic/Texts/UnitTexts.h"

namespace
{
const CEncLayoutGroup::SPanel& EncStackPanel()
{
  static const CEncLayoutGroup::SPanel panel{"IMG_UNIT_%d", "TXT_UNIT_%d", 1, true, false, false};
  return panel;
}

// A stack that is not found has no owner, so it counts as unrestricted and the constructor takes
// the full dialog.
const CKelmoraID* EncStackOwner(const IKelmoraObjectMap* map, const CKelmoraID& stack)
{
  const CKelStack* found = FindObjectAs<CKelStack>(map, &stack);
  return found != nullptr ? found->GetOwnerId() : nullptr;
}

ky_string EncStackRace(const CKelStack& stack, const IKelmoraObjectMap* map)
{
  // EncOwnerRaceText gets null both for a stack without an owner and for one whose race type is
  // not found.
  if (stack.GetOwnerId() == nullptr)
    return EncOwnerRaceText(nullptr);
  const TRaceType* race = GetStackRaceType(&stack, map);
  return EncOwnerRaceText(race != nullptr ? race->GetName() : nullptr);
}

const char* EncStackLeaderName(const CKelStack& stack, const IKelmoraObjectMap* map)
{
  const CKelUnit* leader = stack.FindLeader(map);
  return leader != nullptr ? UnitShownName(*leader) : "";
}
}

// The restriction is worked out twice because the base class, which needs the dialog's name, is
// built before m_restricted.
CEncLayoutStack::CEncLayoutStack(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                                 const CKelmoraID& stack, const CKelmoraID* viewer)
    : CEncLayoutGroup(host, rect, &stack,
                      IsEncRestricted(EncStackOwner(objectMap, stack), viewer, objectMap)
                          ? "DLG_R_C_STACK_NOSPY"
                          : "DLG_R_C_STACK",
                      objectMap),
      m_restricted(IsEncRestricted(EncStackOwner(objectMap, stack), viewer, objectMap))
{
  if (viewer != nullptr)
    m_viewer = *viewer;
  const CKelStack* found = FindObjectAs<CKelStack>(objectMap, &stack);
  if (m_restricted)
  {
    // The places of both markers are read before their controls are deleted, as Draw still needs
    // them afterwards.
    if (CInterface* lower = FindControl("IMG_LOWER"))
      m_lowerRect = lower->GetRect();
    if (CInterface* boost = FindControl("IMG_BOOST"))
      m_boostRect = boost->GetRect();
    DeleteControl("IMG_LOWER");
    DeleteControl("IMG_BOOST");
    InstallErasers({"TXT_INFO"});
  }
  else
  {
    SavePanel(EncStackPanel());
    InstallErasers({"TXT_NAME", "TXT_RACE"});
  }
  LoadMarkers();
  if (found != nullptr)
    Fill(*found);
}

void CEncLayoutStack::OnObjectChanged(IKelScenarioObject* object)
{
  if (!IsSubject(object))
    return;
  if (const auto* stack = dynamic_cast<const CKelStack*>(object))
    Fill(*stack);
}

void CEncLayoutStack::Fill(const CKelStack& stack)
{
  if (m_restricted)
    FillRestricted(stack);
  else
    FillFull(stack);
}

void CEncLayoutStack::FillFull(const CKelStack& stack)
{
  // The panel saved by the constructor is restored first, so that a refill does not build on the
  // last one.
  RestorePanel(EncStackPanel());
  SetText("TXT_NAME", EncStackLeaderName(stack, GetObjectMap()));
  SetText("TXT_RACE", EncStackRace(stack, GetObjectMap()).c_str());
  FillPanel(EncStackPanel(), stack.GetGroup(), m_viewer ? &*m_viewer : nullptr, m_flags);
}

void CEncLayoutStack::FillRestricted(const CKelStack& stack)
{
  SetText("TXT_INFO",
          EncStackNoSpyText(EncStackLeaderName(stack, GetObjectMap()), EncStackRace(stack, GetObjectMap()))
              .c_str());
  // Both leader flags start from false, so a stack without a leader shows no marker left from an
  // earlier fill.
  bool potion = false;
  m_leaderBoost = false;
  m_leaderLower = false;
  if (stack.GetLeaderId() != nullptr)
    GetUnitEffectFlags(*stack.GetLeaderId(), &m_leaderBoost, &m_leaderLower, &potion, GetObjectMap());
}

void CEncLayoutStack::Draw(IDisplay* display)
{
  // The base draws first, since the markers belong on top.
  CEncLayoutGroup::Draw(display);
  if (!m_restricted)
  {
    DrawMarkers(display, EncStackPanel(), m_flags, -1);
    return;
  }
  if (m_leaderBoost)
    DrawMarker(display, kBoostMarker, POINT{m_boostRect.left, m_boostRect.top});
  if (m_leaderLower)
    DrawMarker(display, kLowerMarker, POINT{m_lowerRect.left, m_lowerRect.top});
}
