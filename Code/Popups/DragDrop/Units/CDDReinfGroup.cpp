/*
 * Adds hiring to a fortification's unit group and keeps its guardians from being dismissed.
 * OnEnrollUnit notes the position and opens the hire screen; OnEnrollAnswer checks the building,
 * the place and the price in that order and asks for confirmation; AnswerEnroll sends the hire to
 * the phase. m_unitType and m_enrollPosition carry the choice from the second step to the third,
 * because the question's answer brings just a yes or no. Whatever is not about hiring or guardians
 * is left to CDDStackGroup.
 */
#include "Popups/DragDrop/Units/CDDReinfGroup.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingType.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/DragDrop/Actions/CEnrollCheck.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"
#include "Popups/DragDrop/Extensions/IKelEnrollExt.h"
#include "Popups/DragDrop/IResetStackExt.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterf.h"
#include "Popups/Stacks/Hire/CEnrollUnitInterfHandler.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CUnitPosValidator.h"
#include "Scenario/Units/UnitPlaces.h"
#include "Scenario/Units/UnitQueries.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"
#include "Strategic/Texts/ObjectTexts.h"

#include <vector>

namespace
{
constexpr int kReinfGroupSoldiers = 2;
constexpr int kReinfGroupYesNo = 1;
constexpr int kReinfGroupMarkerShift = 3;
}

CDDReinfGroup::CDDReinfGroup(const CKelmoraID& fortificationId, IKelmoraObjectMap* map,
                             IKelDropManager* manager, const RECT& origin, int kind, ITask* task,
                             CPhaseGame* phase, CKelDragDropInterf* screen, int cityLevel)
    : CDDStackGroup(fortificationId, map, manager, origin, kind, task, phase, screen), m_cityLevel(cityLevel),
      m_marker(GetInterfImage("CSTA01BH"))
{
  Clear();
}

CDDReinfGroup::~CDDReinfGroup() = default;

bool CDDReinfGroup::IsGuardianAt(int position) const
{
  const CKelmoraID* unitId = GetShownUnit(position);
  const CKelUnit* unit = unitId ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
  // An empty position, or a unit that cannot be found, counts as no guardian.
  return unit && CastToGuardian(unit->GetUnitType()) != nullptr;
}

DropState CDDReinfGroup::CanDropUnit(IKelDropSource* source, const POINT& point)
{
  const int position = PositionAt(point);
  if (position < 0)
    return DropState::Refused;
  if (QueryDropExtension<IKelEnrollExt>(source))
  {
    const CKelUnitGroup* group = FindGroup();
    // For a hire only the group's free capacity is weighed here; whether the unit fits the exact
    // position is settled later by PlaceFor.
    return group && group->GetFreeCapacity(GetObjectMap()) > 0 ? DropState::Taken : DropState::Refused;
  }
  // This test must come before the base class is asked, so that a dismissal over a guardian is
  // refused whatever the base class would answer.
  if (QueryDropExtension<IKelDismissExt>(source) && IsGuardianAt(position))
    return DropState::Refused;
  return CDDStackGroup::CanDropUnit(source, point);
}

void CDDReinfGroup::DrawEmptyPosition(int position, IDisplay* display)
{
  if (display == nullptr || !m_marker)
    return;
  const RECT rect = GetPositionRect(position);
  CEnrollCheck probe;
  // The probe takes the place of a dragged source, so the marker appears just where CanDrop would
  // accept a hire at that moment.
  if (!CanDrop(&probe, PointInside(rect)))
    return;
  const IDisplay::SSize* size = display->GetSize();
  const RECT clip{0, 0, size->width, size->height};
  // The marker is centred and then moved 3 to the right: in a place from x 100 to 180, a marker 30
  // wide starts at 100 + 40 - 15 + 3 = 128.
  m_marker->Draw(
      display,
      POINT{rect.left + (rect.right - rect.left) / 2 - m_marker->GetWidth() / 2 + kReinfGroupMarkerShift,
            rect.top + (rect.bottom - rect.top) / 2 - m_marker->GetHeight() / 2},
      &clip);
}

void CDDReinfGroup::OnEnrollUnit(int position)
{
  // The position is stored because the hire screen's answer does not bring it back; OnEnrollAnswer
  // reads it with GetLastPosition.
  SetLastPosition(position);
  std::vector<CKelmoraID> soldiers;
  // Without the extension the list stays empty, and the hire screen opens all the same.
  if (GetResetExt())
    GetResetExt()->ListEnrollUnits(soldiers, kReinfGroupSoldiers);
  GetDropManager()->ShowDragImage(new CEnrollUnitInterf(
      GetTask(), new CEnrollUnitInterfHandlerTempl<CDDReinfGroup>(this, &CDDReinfGroup::OnEnrollAnswer),
      GetPhase(), soldiers, HireMode::Soldiers));
}

// Returns the position where the unit can stand, which may be the partner of the one asked for, or
// -1. A missing group gives -1 without a message; the other refusals tell the player why.
int CDDReinfGroup::PlaceFor(const CKelmoraID& unitType, int position)
{
  const CKelUnitGroup* group = FindGroup();
  if (group == nullptr)
    return -1;
  CUnitPosValidator places;
  CUnitPosValidator::Records records;
  // The check runs on exported records of the group's positions, so trying a place does not alter
  // the group.
  group->ExportPositions(&records, GetObjectMap());
  places.CopyFrom(records);
  int check = places.CheckPlace(&unitType, position);
  if (check == CUnitPosValidator::kNoBigPlace)
  {
    // When a big unit does not fit at the clicked position, the partner position is tried, and it
    // becomes the result if nothing below refuses it.
    position = GetPartnerPosition(position);
    check = places.CheckPlace(&unitType, position);
  }
  // check holds the latest result, so a partner position tried above is refused here too.
  if (check == CUnitPosValidator::kPartnerOccupied)
  {
    GetDropManager()->ShowMessage(InterfText(CKelmoraID("X005TA0077")));
    return -1;
  }
  // A big unit needs two units of capacity: with 1 left it is refused although the place itself
  // passed, and the message names the city level.
  if (IsBigUnitTypeId(unitType) && group->GetFreeCapacity(GetObjectMap()) < 2)
  {
    ky_string text(InterfText(CKelmoraID("X005TA0288")));
    ReplacePlaceholderInt(text, "%CITY_LEVEL%", m_cityLevel);
    GetDropManager()->ShowMessage(text.c_str());
    return -1;
  }
  return position;
}

// Every refusal leaves the hire screen open for another choice.
void CDDReinfGroup::OnEnrollAnswer(bool accepted, CEnrollUnitInterf* screen)
{
  IKelDropManager* manager = GetDropManager();
  if (!accepted)
  {
    // Only leaving the screen without accepting closes it here; a successful hire closes it in
    // AnswerEnroll.
    manager->RemoveDragImage();
    return;
  }
  const CKelmoraID* chosen = screen ? screen->GetSelectedUnit() : nullptr;
  IUsUnit* type = chosen ? FindGameUnitType(*chosen) : nullptr;
  const IUsSoldier* soldier = CastToSoldier(type);
  const CKelmoraID* playerId = GetPhase() ? GetPhase()->GetPlayerId() : nullptr;
  if (soldier == nullptr || playerId == nullptr)
    return;
  // The id is copied into the member because AnswerEnroll needs it after the question, when chosen
  // is long out of scope.
  m_unitType = *chosen;
  const IUsRacialSoldier* racial = CastToRacialSoldier(type);
  const CKelmoraID* buildingId = racial ? racial->GetEnrollBuildingId() : nullptr;
  const TBuildingType* building = buildingId ? FindBuildingType(*buildingId) : nullptr;
  // The building is required only when the type is a racial soldier whose enroll building is found
  // in the game data; other soldiers pass without one.
  if (building && !PlayerOwnsBuilding(GetObjectMap(), *playerId, *buildingId))
  {
    ky_string text(InterfText(CKelmoraID("X005TA0452")));
    ReplacePlaceholder(text, "%BUILDINGNAME%", building->GetName());
    manager->ShowMessage(text.c_str());
    return;
  }
  // The place is settled before the price, so a player short of both room and gold hears about the
  // room first.
  m_enrollPosition = PlaceFor(m_unitType, GetLastPosition());
  if (m_enrollPosition < 0)
    return;
  if (soldier->GetEnrollCost() && !PlayerCanPay(*soldier->GetEnrollCost()))
  {
    manager->ShowMessage(InterfText(CKelmoraID("X005TA0053")));
    return;
  }
  ky_string question(InterfText(CKelmoraID("X005TA0285")));
  ReplacePlaceholder(question, "%NAME%", soldier->GetName());
  // A type without an enroll cost passed the check above, and the question then shows a price of
  // zero gold.
  ReplacePlaceholder(
      question, "%PRICE%",
      (soldier->GetEnrollCost() ? PriceText(*soldier->GetEnrollCost()) : GoldPriceText(0)).c_str());
  manager->AskQuestion(question.c_str(), kReinfGroupYesNo,
                       new CKelMsgBoxButtonHandlerTempl<CDDReinfGroup>(this, &CDDReinfGroup::AnswerEnroll));
}

void CDDReinfGroup::AnswerEnroll(CKelmoraMsgBox*, bool yes)
{
  // The type is looked up again from the stored id, since just the id was kept while the question
  // was open.
  const IUsSoldier* soldier = CastToSoldier(FindGameUnitType(m_unitType));
  // A no returns before RemoveDragImage, so the hire screen stays for another choice.
  if (!yes || soldier == nullptr || GetPhase() == nullptr || m_enrollPosition < 0)
    return;
  // The hire is sent first, then the group is redrawn, and the hire screen is removed last.
  GetPhase()->StackEnrollUnit(m_unitType, GetOwnerId(), m_enrollPosition, soldier->GetName());
  GetDropManager()->RedrawTarget(this);
  GetDropManager()->RemoveDragImage();
}

void CDDReinfGroup::OnDismissUnit(int position)
{
  if (!IsGuardianAt(position))
  {
    CDDStackGroup::OnDismissUnit(position);
    return;
  }
  // For a guardian the player just gets a message; the base class, which handles other dismissals,
  // is not called.
  SetLastPosition(position);
  Tell(InterfText(CKelmoraID("X005TA0450")));
}
