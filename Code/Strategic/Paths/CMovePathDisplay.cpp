/*
 * Keeps the planned move of one stack and shows it as markers in the map engine's move path layer.
 * The constructor plans anew towards the stack's stored destination, and PlanPath replaces that
 * plan with one to a chosen cell. Both end in Show, which clears the layer first, so markers of
 * two plans do not mix, and draws only while m_valid is set. The stored destination is only read
 * or cleared here, never written.
 */
#include "Strategic/Paths/CMovePathDisplay.h"

#include "App/Phases/CPhaseGame.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Sound/KelSound.h"

CMovePathDisplay::CMovePathDisplay(CPhaseGame& phase, const CKelmoraID& stack)
    : m_phase(phase), m_stack(stack)
{
  // This must come first: it sets m_start for the test below and may drop a stored destination
  // that has already been reached.
  Reset(false);
  const std::optional<StackRoster::Destination> stored = m_phase.GetStackRoster().GetDestination(m_stack);
  if (!stored || stored->cell == m_start)
    return;
  m_plan = ReplanMove(m_phase.GetObjectMap(), m_stack, stored->cell, stored->path);
  m_valid = m_plan.HasPath();
  Show(m_plan.meetsObject);
}

CMovePathDisplay::~CMovePathDisplay()
{
  // The markers belong to the engine's layer and would outlast this object if they were not
  // cleared here.
  Clear();
  RedrawMapDisplays();
}

void CMovePathDisplay::Reset(bool forget)
{
  IKelmoraObjectMap* map = m_phase.GetObjectMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &m_stack);
  // A stack inside a fortification starts from the fortification's corner cell, not from its own
  // position. If the stack is not found, m_start keeps its value.
  if (stack != nullptr)
    m_start = stack->GetInsideId() != nullptr ? GetFortificationCorner(*stack->GetInsideId(), map)
                                              : *stack->GetPosition();
  // With forget set the destination is cleared below in any case, so this check is needed only
  // without it.
  if (stack != nullptr && stack->GetInsideId() != nullptr && !forget)
    ForgetPlanInOwnFortification();
  m_avoid = false;
  m_valid = false;
  m_plan = MovePlan{};
  if (forget)
    m_phase.GetStackRoster().ClearDestination(m_stack);
}

// A stored plan that leads into the fortification the stack stands in has
// been walked.
void CMovePathDisplay::ForgetPlanInOwnFortification()
{
  IKelmoraObjectMap* map = m_phase.GetObjectMap();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &m_stack);
  const std::optional<StackRoster::Destination> stored = m_phase.GetStackRoster().GetDestination(m_stack);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (!stored || plan == nullptr || stack == nullptr)
    return;
  const CKelmoraID* there = plan->FindObjectAt(stored->cell, CFortification::kIdType);
  if (there != nullptr && CKelmoraID::Equal(there, stack->GetInsideId()))
    m_phase.GetStackRoster().ClearDestination(m_stack);
}

bool CMovePathDisplay::PlanPath(const MapPosition& cell, bool avoid, bool mustReach)
{
  m_avoid = avoid;
  m_plan = PlanMove(m_phase.GetObjectMap(), m_stack, cell, avoid);
  m_valid = m_plan.HasPath();
  // Having no path at all gives a beep. With mustReach, a path that ends short of the target is
  // refused too, but without a sound.
  if (!m_valid)
  {
    if (const SmartPtr<KelSound> sound = KelSound::Get())
      sound->PlayByName("BEEP", nullptr);
  }
  else if (mustReach)
    m_valid = m_plan.target == m_plan.last;
  Show(m_plan.meetsObject);
  return m_valid;
}

bool CMovePathDisplay::IsSameTarget(const MapPosition& cell, bool avoid) const
{
  return ConfirmsPlan(m_phase.GetObjectMap(), m_stack, m_plan, m_avoid, cell, avoid);
}

void CMovePathDisplay::Show(bool meetsObject)
{
  Clear();
  if (m_valid)
  {
    // This is set before the markers are drawn because they are worked out from the whole plan.
    m_plan.meetsObject = meetsObject;
    DrawMarkers();
  }
}

void CMovePathDisplay::Clear()
{
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->ClearLayer(LIsoLayer::SYM_MOVE_PATH);
}

bool CMovePathDisplay::CanMoveNow() const
{
  const CKelStack* stack = FindObjectAs<CKelStack>(m_phase.GetObjectMap(), &m_stack);
  if (stack == nullptr)
    return false;
  // Inside a fortification the answer is true whatever movement is left; outside, a stack with 0
  // movement needs a fully reachable plan.
  return stack->GetInsideId() != nullptr || IsFullyReachable() || stack->GetMovement() > 0;
}

void CMovePathDisplay::DrawMarkers()
{
  const std::vector<MovePathMarker> markers = MarkersOfPlan(m_phase.GetObjectMap(), m_stack, m_plan);
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  const SmartPtr<KelmoraIso> images = KelmoraIso::Get();
  // An image that the engine refuses is still owned here and must be deleted; an accepted one is
  // the engine's.
  if (engine && images)
    for (const MovePathMarker& marker : markers)
      if (C2DImage* image = images->CreateImage(marker.image, false, 0, nullptr))
        if (!engine->AddImage(SIsoCell{marker.cell.x, marker.cell.y}, LIsoLayer::SYM_MOVE_PATH, image, 0, 0))
          delete image;
  RedrawMapDisplays();
}
