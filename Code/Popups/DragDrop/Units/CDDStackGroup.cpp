/*
 * Decides what a drop, a click or a drag cursor means on the places of a unit group, and turns it
 * into requests on the phase. A drop is judged first by CanDropUnit, which sorts the source by its
 * extensions. The On... hook for the action then stores the position, checks the costs and puts a
 * question through Ask, or explains a refusal through Tell. The matching Answer... member runs
 * later with nothing but the stored position and ids, so it looks the unit up again before it
 * sends the request. Moves skip the question and are applied to the local map at once.
 */
#include "Popups/DragDrop/Units/CDDStackGroup.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/IItemExPotionBoost.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Actions/CEnrollCheck.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"
#include "Popups/DragDrop/Extensions/IKelEnrollExt.h"
#include "Popups/DragDrop/Extensions/IKelGlobalUnitExt.h"
#include "Popups/DragDrop/Extensions/IKelHealExt.h"
#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Extensions/IKelReviveExt.h"
#include "Popups/DragDrop/Extensions/IKelTrainingExt.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Popups/Sites/Rules/TrainingResult.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"
#include "Server/Rules/Modifiers.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/Training.h"
#include "Server/Rules/WandScrollChecks.h"
#include "Sound/KelSound.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"
#include "Strategic/Texts/UnitTexts.h"
#include "Strategic/Texts/UpgradeBuildings.h"

namespace
{
constexpr std::int32_t kStackGroupRefusalImage = 14;
// Layer 0 holds the face and layers 1 to 4 the marks, so 5 keeps the refusal picture apart from
// them. Another entry in kStackGroupMarks would need this number raised too.
constexpr std::int32_t kStackGroupRefusalLayer = 5;
constexpr std::int32_t kStackGroupYesNo = 1;
// Whether the unit shall drink the potion ("%ITEM%", "%UNIT%").
constexpr const char* kPotionQuestion = "X005TA0791";
// The marks over a unit's face, in layer order of the drag cursor (1-4):
// a boost spell, a lowering spell, a boost potion, an upgrade waiting for a
// building.
constexpr const char* kStackGroupMarks[] = {"SPBOOST", "SPLOWER", "PTBOOST", "RUPGRAD"};
// Index of "RUPGRAD" in kStackGroupMarks and of the matching flag in UnitMarks. The order of the
// names, of the flags and this index must change together.
constexpr int kStackGroupUpgradeMark = 3;
// The upgrade mark of a big unit sits over its second column.
constexpr int kStackGroupBigUpgradeShift = 55;

// Gives a newly fetched picture on each call and keeps none itself, or null when the image set is
// not available. MarkImage puts the result in a unique_ptr, so there the caller owns it.
CImageRleProxy* StackGroupMarkImage(int mark)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  return images ? images->GetBattleImage(kStackGroupMarks[mark]) : nullptr;
}

ky_string StackGroupText(const char* id)
{
  return ky_string(InterfText(CKelmoraID(id)));
}

void StackGroupSound(SoundEffect effect)
{
  if (SmartPtr<KelSound> sound = KelSound::Get())
    sound->PlaySound(effect, nullptr);
}

IUsSoldier* StackGroupSoldierOf(const CKelUnit* unit)
{
  return unit ? CastToSoldier(unit->GetUnitType()) : nullptr;
}

// A dead unit does not count as wounded: it needs reviving, and healing must not be offered for
// it. A true result also proves that the unit and its soldier type exist, which HealingState
// relies on.
bool StackGroupIsWounded(const CKelUnit* unit)
{
  IUsSoldier* soldier = StackGroupSoldierOf(unit);
  return unit && soldier && unit->IsAlive() && unit->GetHp() != soldier->GetHitPoints();
}

// Null for a null id, for data not loaded yet and for an id that is not in the table, so callers
// need only one test.
IUsUnit* StackGroupUnitType(const CKelmoraID* typeId)
{
  CGlobalData* data = CGlobalData::Get();
  const TGlobalTable* types = data && typeId ? data->GetUnitTypes() : nullptr;
  return types ? dynamic_cast<IUsUnit*>(types->Find(*typeId)) : nullptr;
}
}

// Both cursors start as empty objects, so GetDragCursor has something to hand out before the first
// drag has built a real one. The reset extension is the same screen seen through another
// interface, and is null when there is no screen.
CDDStackGroup::CDDStackGroup(const CKelmoraID& ownerId, IKelmoraObjectMap* map, IKelDropManager* manager,
                             const RECT& origin, int kind, ITask* task, CPhaseGame* phase,
                             CKelDragDropInterf* screen)
    : CDDUnitGroup(ownerId, map, manager, origin, kind), m_task(task),
      m_accept(std::make_unique<CInterfCursor>()), m_refuse(std::make_unique<CInterfCursor>()),
      m_phase(phase), m_screen(screen), m_resetExt(screen ? static_cast<IResetStackExt*>(screen) : nullptr)
{
}

// Defined here, where the classes held by the unique_ptr members are complete types, as their
// deletion needs.
CDDStackGroup::~CDDStackGroup() = default;

// Without a phase nothing can be waiting, so the group is free. A stack that stands inside another
// object is also busy while that object is, since a command pending there may change the stack as
// well.
bool CDDStackGroup::IsBusy() const
{
  if (m_phase == nullptr)
    return false;
  if (m_phase->IsObjectBusy(GetOwnerId()))
    return true;
  const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), &GetOwnerId());
  return stack && stack->GetInsideId() && m_phase->IsObjectBusy(*stack->GetInsideId());
}

// The pointer handed out stays owned by the group. MakeCursor replaces the cursor object, so a
// pointer from an earlier call must not be kept across a new drag.
void CDDStackGroup::GetDragCursor(bool targetAccepts, CInterfCursor** cursor)
{
  if (cursor)
    *cursor = targetAccepts ? m_accept.get() : m_refuse.get();
}

// The first three flags come from one query on the unit's effects, in the order boost spell,
// lowering spell, boost potion. The fourth needs a player to look for buildings, and stays false
// without one.
std::array<bool, 4> CDDStackGroup::UnitMarks(const CKelmoraID& unitId) const
{
  std::array<bool, 4> marks{};
  GetUnitEffectFlags(unitId, &marks[0], &marks[1], &marks[2], GetObjectMap());
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  marks[kStackGroupUpgradeMark] =
      playerId != nullptr && IsUnitWaitingForBuilding(unitId, *playerId, GetObjectMap());
  return marks;
}

// Fetches each picture when it is first drawn and keeps it for later redraws. If the fetch gave
// null, the slot stays empty and the next draw tries again.
ITransImage* CDDStackGroup::MarkImage(int mark)
{
  std::unique_ptr<ITransImage>& image = m_marks[static_cast<std::size_t>(mark)];
  if (!image)
    image.reset(StackGroupMarkImage(mark));
  return image.get();
}

void CDDStackGroup::DrawUnitMarks(int position, const RECT& rect, IDisplay* display)
{
  const CKelmoraID* unitId = GetShownUnit(position);
  const CKelUnit* unit = unitId ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
  if (unit == nullptr)
    return;
  const std::array<bool, 4> marks = UnitMarks(*unitId);
  for (int mark = 0; mark < 4; ++mark)
  {
    // Only the upgrade mark of a big unit moves. With rect.left at 100 it is drawn at 155, while
    // the other marks of that unit stay at 100.
    const int shift = mark == kStackGroupUpgradeMark && !unit->IsSmall() ? kStackGroupBigUpgradeShift : 0;
    if (marks[static_cast<std::size_t>(mark)])
      DrawPictureAt(display, MarkImage(mark), POINT{rect.left + shift, rect.top});
  }
}

// Builds the cursor anew for each unit, so that no layer of the unit dragged before is left over.
// The accepting and the refusing cursor differ only in the refusal picture on top.
void CDDStackGroup::MakeCursor(std::unique_ptr<CInterfCursor>& cursor, const CKelmoraID& unitId,
                               bool refusing)
{
  cursor = std::make_unique<CInterfCursor>();
  if (ITransImage* face = MakeFaceImage(unitId))
    cursor->SetImage(0, face, GetGrabOffset(), nullptr);
  const CKelUnit* unit = FindCreatedUnit(GetObjectMap(), unitId);
  const std::array<bool, 4> marks = UnitMarks(unitId);
  for (int mark = 0; mark < 4; ++mark)
  {
    POINT hotSpot = GetGrabOffset();
    // Lowering the hot spot moves the picture to the right of the pointer. With a grab offset of
    // 70 the hot spot becomes 15, so the mark lies 55 pixels right of the face's edge, as
    // DrawUnitMarks places it.
    if (mark == kStackGroupUpgradeMark && unit != nullptr && !unit->IsSmall())
      hotSpot.x -= kStackGroupBigUpgradeShift;
    if (marks[static_cast<std::size_t>(mark)])
      cursor->SetImage(mark + 1, StackGroupMarkImage(mark), hotSpot, nullptr);
  }
  if (!refusing)
    return;
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  if (ITransImage* overlay = symbols ? symbols->GetCursorImage(kStackGroupRefusalImage) : nullptr)
    cursor->SetImage(kStackGroupRefusalLayer, overlay, GetGrabOffset(), nullptr);
}

void CDDStackGroup::MakeAcceptCursor(const CKelmoraID& unitId)
{
  MakeCursor(m_accept, unitId, false);
}

void CDDStackGroup::MakeRefuseCursor(const CKelmoraID& unitId)
{
  MakeCursor(m_refuse, unitId, true);
}

// While the group is busy every button is ignored, even the right one that opens the encyclopedia,
// and the base class does not see the message either.
void CDDStackGroup::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (IsBusy())
    return;
  if (message == WM_RBUTTONDOWN)
  {
    const CKelmoraID* unitId = GetShownUnit(PositionAt(point));
    if (unitId != nullptr && m_screen != nullptr)
      m_screen->ShowEncyclopedia(*unitId, 0);
    return;
  }
  if (message == WM_LBUTTONUP && IsPressed())
  {
    const int position = PositionAt(point);
    CEnrollCheck probe;
    // A click on a free place is tried as a drop of an enrolment probe, so the same rules that
    // judge drops decide whether hiring can start here. A place with a unit goes on to the base
    // class.
    if (position >= 0 && GetShownUnit(position) == nullptr &&
        CanDrop(&probe, PointInside(GetPositionRect(position))))
    {
      // The press must be cleared here because the early return skips the base class, which would
      // otherwise handle the release of the button.
      ClearPressed();
      OnEnrollUnit(position);
      return;
    }
  }
  CDDUnitGroup::OnMouseButton(message, point);
}

// Looks the unit up anew on each call, because the place may have changed between the question and
// its answer. Null covers an empty place as well as a position not set yet.
CKelUnit* CDDStackGroup::LastUnit() const
{
  const CKelmoraID* unitId = GetShownUnit(m_position);
  return unitId ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
}

bool CDDStackGroup::PlayerCanPay(const CCurrency& cost) const
{
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  return playerId && CanPlayerPay(GetObjectMap(), *playerId, cost);
}

// Currency 0 is the gold. Zero also stands for a missing phase or player, so callers cannot tell
// that from an empty bank.
int CDDStackGroup::PlayerGold() const
{
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  const CKelPlayer* player = playerId ? FindPlayer(GetObjectMap(), *playerId) : nullptr;
  return player ? player->GetBank().Get(0) : 0;
}

bool CDDStackGroup::PlayerHasHealer() const
{
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  return playerId && PlayerOwnsBuildingOf(GetObjectMap(), *playerId, LBuildingCategory::L_HEAL);
}

// Serves healing and reviving alike, since both need a healing building of the player. The
// source's extension is looked at again further down to tell the two apart.
DropState CDDStackGroup::HealingState(IKelDropSource* source, int position)
{
  if (IsBusy())
    return DropState::Refused;
  if (!PlayerHasHealer())
  {
    // Without a healing building no place could accept the source, so the whole drag is ended
    // instead of only this place refusing it.
    GetDropManager()->CancelDrag();
    return DropState::Refused;
  }
  const CKelmoraID* unitId = GetShownUnit(position);
  const CKelUnit* unit = unitId ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
  if (unit == nullptr)
    return DropState::Refused;
  // Reviving must be decided before the test for wounds: a dead unit is never wounded by
  // StackGroupIsWounded and would be refused there.
  if (QueryDropExtension<IKelReviveExt>(source))
    return unit->IsAlive() ? DropState::Refused : DropState::Taken;
  if (!StackGroupIsWounded(unit))
    return DropState::Refused;
  // Tests the price of a single hit point, not of the full healing, so a player with some gold can
  // still drop here. With a cost of 2, 20 gold and 15 points missing the drop is taken, although
  // the full price is 30.
  const CCurrency* cost = StackGroupSoldierOf(unit)->GetHealCost();
  return cost && !PlayerCanPay(*cost) ? DropState::Refused : DropState::Taken;
}

// Refused means the item has no use on this unit at all. Marked means the kind of item fits but
// something stands in the way, and for these cases OnGiveItem has a message that tells the player
// why. Items owned by a bag are refused outright.
DropState CDDStackGroup::ItemState(IKelItemExt* item, int position)
{
  if (IsBusy() || (item->GetOwnerId() && item->GetOwnerId()->GetType() == CKelBag::kIdType))
    return DropState::Refused;
  const CKelmoraID* unitId = GetShownUnit(position);
  CKelUnit* unit = unitId ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
  if (unit == nullptr || item->GetItem() == nullptr)
    return DropState::Refused;
  IItem* type = FindItemTypeOf(*item->GetItem(), GetObjectMap());
  const LItemCategory* category = type ? type->GetCategory() : nullptr;
  if (category == nullptr)
    return DropState::Refused;
  const bool wandOrScroll = *category == LItemCategory::L_WAND || *category == LItemCategory::L_SCROLL;
  IUsStackLeader* leader = CastToStackLeader(unit->GetUnitType());
  if (wandOrScroll && leader)
    return unit->IsAlive() && leader->HasLeaderAbility(&LLeaderAbility::L_WAND_SCROLL_USE)
               ? DropState::Taken
               : DropState::Marked;
  if (wandOrScroll)
    return DropState::Refused;
  // A dead unit skips this block and gets its Marked from the same two categories further down.
  if ((*category == LItemCategory::L_POTION_BOOST || *category == LItemCategory::L_POTION_PERMANENT) &&
      unit->IsAlive())
  {
    IItemExPotionBoost* boost = CastToPotionBoostItem(type);
    const CKelmoraID* modifier = boost ? boost->GetModifierId() : nullptr;
    return modifier && UnitHasModifier(GetObjectMap(), *unitId, *modifier) ? DropState::Marked
                                                                           : DropState::Taken;
  }
  if (*category == LItemCategory::L_POTION_HEAL)
    return StackGroupIsWounded(unit) ? DropState::Taken : DropState::Marked;
  if (*category == LItemCategory::L_POTION_REVIVE)
    return unit->IsAlive() ? DropState::Marked : DropState::Taken;
  if (*category == LItemCategory::L_POTION_BOOST || *category == LItemCategory::L_POTION_PERMANENT)
    return DropState::Marked;
  return DropState::Refused;
}

// Checks only places and room. The price is left to OnHireUnit, which can tell the player about
// it.
DropState CDDStackGroup::HireState(IKelGlobalUnitExt* hire, int position)
{
  CKelUnitGroup* group = FindGroup();
  IUsSoldier* soldier = CastToSoldier(StackGroupUnitType(hire->GetUnitTypeId()));
  if (IsBusy() || group == nullptr || soldier == nullptr || GetShownUnit(position) != nullptr)
    return DropState::Refused;
  const int free = group->GetFreeCapacity(GetObjectMap());
  if (soldier->IsSizeSmall())
    return free != 0 ? DropState::Taken : DropState::Refused;
  // A big soldier needs two units of room and both places of a pair. The exclusive or gives the
  // partner: 2 leads to 3 and 3 leads to 2.
  return free > 1 && GetShownUnit(position ^ 1) == nullptr ? DropState::Taken : DropState::Refused;
}

void CDDStackGroup::DrawEmptyPosition(int position, IDisplay* display)
{
  const RECT rect = GetPositionRect(position);
  DrawEmptyPlaceFrame(display, RECT{rect.left, rect.top, rect.right + 1, rect.bottom + 1});
}

// The order of the tests matters, because a source may offer several extensions and the first
// match decides. A unit that passes the guardian test goes on through the other tests and reaches
// the base class if none applies.
DropState CDDStackGroup::CanDropUnit(IKelDropSource* source, const POINT& point)
{
  const int position = PositionAt(point);
  if (position < 0 || source == nullptr)
    return DropState::Refused;
  if (IKelUnitExt* from = QueryDropExtension<IKelUnitExt>(source))
  {
    const CKelmoraID* unitId = from->GetDragUnitId();
    CKelUnit* unit = unitId ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
    // A guardian may change places inside its own group but cannot enter another one.
    if (unit && CastToGuardian(unit->GetUnitType()) && !CKelmoraID::Equal(from->GetGroupId(), &GetOwnerId()))
      return DropState::Refused;
  }
  if (QueryDropExtension<IKelHealExt>(source) || QueryDropExtension<IKelReviveExt>(source))
    return HealingState(source, position);
  if (QueryDropExtension<IKelTrainingExt>(source))
  {
    const CKelmoraID* unitId = GetShownUnit(position);
    const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
    if (unitId == nullptr)
      return DropState::Refused;
    // Marked and not Refused, as the unit is there but cannot be trained now. CheckCanTrainUnit
    // gives 0 when training is allowed, and other values also end as Marked.
    if (PlayerGold() == 0 || playerId == nullptr)
      return DropState::Marked;
    return CheckCanTrainUnit(GetObjectMap(), *playerId, *unitId) != 0 ? DropState::Marked : DropState::Taken;
  }
  if (QueryDropExtension<IKelDismissExt>(source))
  {
    CKelUnitGroup* group = FindGroup();
    if (IsBusy() || group == nullptr || GetShownUnit(position) == nullptr)
      return DropState::Refused;
    // The last unit leaves only if the screen's reset extension allows it. This is tested before
    // the leader, since the last unit may be the leader, whom the next test would refuse while
    // others remain.
    if (group->GetUnitCount(GetObjectMap()) == 1)
      return m_resetExt && m_resetExt->CanTakeLastUnit() ? CDDUnitGroup::CanDropUnit(source, point)
                                                         : DropState::Refused;
    if (IsLeaderAt(position))
      return DropState::Refused;
    return CDDUnitGroup::CanDropUnit(source, point);
  }
  if (QueryDropExtension<IKelEnrollExt>(source))
    return DropState::Taken;
  if (IKelItemExt* item = QueryDropExtension<IKelItemExt>(source))
    return ItemState(item, position);
  if (IKelGlobalUnitExt* hire = QueryDropExtension<IKelGlobalUnitExt>(source))
    return HireState(hire, position);
  return CDDUnitGroup::CanDropUnit(source, point);
}

// Returns at once; the answer arrives later in the given member. That member can rely only on what
// was stored before this call, which is why each hook sets the last position first. The drag ends
// here, so its source must not be needed for the answer.
void CDDStackGroup::Ask(const char* text, void (CDDStackGroup::*answer)(CKelmoraMsgBox*, bool))
{
  GetDropManager()->AskQuestion(text, kStackGroupYesNo,
                                new CKelMsgBoxButtonHandlerTempl<CDDStackGroup>(this, answer));
  GetDropManager()->CancelDrag();
}

void CDDStackGroup::Tell(const char* text)
{
  GetDropManager()->ShowMessage(text);
  GetDropManager()->CancelDrag();
}

void CDDStackGroup::OnMoveUnit(IKelUnitExt* from, int position, IKelmoraObjectMap* map)
{
  SetLastPosition(position);
  const CKelmoraID* fromGroup = from->GetGroupId();
  // A unit dropped back on its own place is no move, and no request is sent for it.
  if (fromGroup == nullptr ||
      (CKelmoraID::Equal(fromGroup, &GetOwnerId()) && from->GetDragPosition() == position))
    return;
  // The source's group and position are held by value, so the request and the local swap work on
  // the same data whatever happens to the source in between.
  const CKelmoraID fromOwner = *fromGroup;
  const int fromPosition = from->GetDragPosition();
  if (m_phase)
    m_phase->StackSwapUnit(fromOwner, GetOwnerId(), fromPosition, position);
  ApplySwapUnitPosition(fromPosition, fromOwner, position, GetOwnerId(), map, 1);
  Clear();
}

void CDDStackGroup::OnDismissUnit(int position)
{
  SetLastPosition(position);
  CKelUnit* unit = LastUnit();
  if (unit == nullptr)
    return;
  ky_string text = StackGroupText(TextId::kDismissQuestion);
  ReplacePlaceholder(text, "%UNITNAME%", unit->GetName());
  Ask(text.c_str(), &CDDStackGroup::AnswerDismiss);
}

void CDDStackGroup::AnswerDismiss(CKelmoraMsgBox*, bool yes)
{
  CKelUnitGroup* group = FindGroup();
  const CKelmoraID* unitId = GetShownUnit(m_position);
  if (!yes || group == nullptr || unitId == nullptr || m_phase == nullptr)
    return;
  // Copied before TakeUnit, because the pointer belongs to the shown places, which that call may
  // change, and the id is still needed for the request.
  const CKelmoraID unit = *unitId;
  TakeUnit(m_position);
  // Dismissing a leader who is alone ends the stack and has a request of its own. The type test
  // keeps a group whose owner is not a stack, such as a city, on the request for a single unit.
  const bool wholeStack = group->GetUnitCount(GetObjectMap()) == 1 && IsLeaderAt(m_position) &&
                          GetOwnerId().GetType() == CKelStack::kIdType;
  if (wholeStack)
    m_phase->StackDismissLeader(GetOwnerId());
  else
    m_phase->StackDismissUnit(unit, GetOwnerId());
}

void CDDStackGroup::OnHealUnit(int position)
{
  SetLastPosition(position);
  CKelUnit* unit = LastUnit();
  IUsSoldier* soldier = StackGroupSoldierOf(unit);
  const CCurrency* cost = soldier ? soldier->GetHealCost() : nullptr;
  if (cost == nullptr)
    return;
  // The heal cost is per hit point. With 2 gold a point and 85 of 100 hit points the price is 30:
  // a player with 20 gold reads X005TA0509, one with 30 reads X005TA0227.
  const int price = cost->Get(0) * (soldier->GetHitPoints() - unit->GetHp());
  const int gold = PlayerGold();
  ky_string text = StackGroupText(gold < price && gold > 0 ? "X005TA0509" : "X005TA0227");
  ReplacePlaceholderInt(text, "%PRICE%", price);
  ReplacePlaceholderInt(text, "%AMOUNT%", gold);
  Ask(text.c_str(), &CDDStackGroup::AnswerHeal);
}

void CDDStackGroup::AnswerHeal(CKelmoraMsgBox*, bool yes)
{
  const CKelmoraID* unitId = GetShownUnit(m_position);
  // The sound follows only when the phase reports success for the request. A unit that has left
  // the place since the question ends the matter silently.
  if (yes && unitId && m_phase && m_phase->StackHealUnit(GetOwnerId(), *unitId))
    StackGroupSound(SoundEffect::kPotionHeal);
}

void CDDStackGroup::OnReviveUnit(int position)
{
  SetLastPosition(position);
  IUsSoldier* soldier = StackGroupSoldierOf(LastUnit());
  const CCurrency* cost = soldier ? soldier->GetReviveCost() : nullptr;
  if (cost == nullptr)
    return;
  // Unlike healing, reviving has one fixed price and no partial form, so a player who cannot pay
  // gets a message instead of a question.
  const bool pays = PlayerCanPay(*cost);
  ky_string text = StackGroupText(pays ? "X005TA0226" : "X005TA0578");
  ReplacePlaceholder(text, "%PRICE%", PriceText(*cost).c_str());
  if (pays)
    Ask(text.c_str(), &CDDStackGroup::AnswerRevive);
  else
    Tell(text.c_str());
}

void CDDStackGroup::AnswerRevive(CKelmoraMsgBox*, bool yes)
{
  const CKelmoraID* unitId = GetShownUnit(m_position);
  if (yes && unitId && m_phase && m_phase->StackReviveUnit(GetOwnerId(), *unitId))
    StackGroupSound(SoundEffect::kPotionRevive);
}

void CDDStackGroup::OnHireUnit(int position, IKelGlobalUnitExt* hire)
{
  SetLastPosition(position);
  const CKelmoraID* typeId = hire->GetUnitTypeId();
  IUsSoldier* soldier = CastToSoldier(StackGroupUnitType(typeId));
  if (soldier == nullptr || hire->GetOwnerId() == nullptr)
    return;
  // A soldier without an enrolment cost passes as free.
  if (soldier->GetEnrollCost() && !PlayerCanPay(*soldier->GetEnrollCost()))
  {
    Tell(StackGroupText("X005TA0590").c_str());
    return;
  }
  // The dragged source ends with the question, so the type and the site are stored for AnswerHire.
  m_hireUnitType = *typeId;
  m_hireSiteId = *hire->GetOwnerId();
  ky_string text = StackGroupText("X005TA0129");
  ReplacePlaceholder(text, "%NAME%", soldier->GetName());
  Ask(text.c_str(), &CDDStackGroup::AnswerHire);
}

void CDDStackGroup::AnswerHire(CKelmoraMsgBox*, bool yes)
{
  IUsSoldier* soldier = CastToSoldier(StackGroupUnitType(&m_hireUnitType));
  if (!yes || soldier == nullptr || m_phase == nullptr)
    return;
  int position = m_position;
  // A big soldier is bought for the even place of its pair, so in a group of kind 1 a drop on 3 is
  // sent as 2. A small one keeps the place it was dropped on.
  if (position % 2 == 1 && GetKind() == 1 && !soldier->IsSizeSmall())
    --position;
  if (m_phase->SiteBuyUnit(m_hireSiteId, GetOwnerId(), m_hireUnitType, position))
    StackGroupSound(SoundEffect::kBuyItem);
}

void CDDStackGroup::OnTrainUnit(int position, IKelTrainingExt* training)
{
  SetLastPosition(position);
  const CKelmoraID* unitId = GetShownUnit(position);
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  IUsSoldier* soldier = StackGroupSoldierOf(LastUnit());
  if (unitId == nullptr || playerId == nullptr || soldier == nullptr || training->GetSiteId() == nullptr)
    return;
  // The same member that hiring uses. One question overwrites the site of the one before, and
  // AnswerTrain reads it back.
  m_hireSiteId = *training->GetSiteId();
  // A rise that waits for a building is refused before any gold is asked:
  // training would stop one point short of the level all the same.
  const ky_string refusal = TrainingBuildingRefusal(*unitId, *playerId, GetObjectMap());
  if (refusal.Length() > 0)
  {
    Tell(refusal.c_str());
    return;
  }
  // The result is used as a number of experience points: it is added to the unit's points, shown
  // as %XP% and multiplied by the cost of one point.
  const int levels = CountAffordableLevels(GetObjectMap(), *playerId, *unitId);
  const CCurrency* cost = soldier->GetTrainingCost();
  if (levels <= 0)
  {
    Tell(StackGroupText(cost && !PlayerCanPay(*cost) ? "X005TA0678" : "X005TA0618").c_str());
    return;
  }
  // Tells whether the training stops short of the last point before the next level. With 40 points
  // and 100 needed, 50 more make 90, below 99, and pick X005TA0392; 59 more make 99 and pick
  // X005TA0377.
  const bool belowNext = levels + LastUnit()->GetXp() < soldier->GetXpNext() - 1;
  ky_string text = StackGroupText(belowNext ? "X005TA0392" : "X005TA0377");
  ReplacePlaceholderInt(text, "%XP%", levels);
  CCurrency price;
  price.Clear();
  if (cost != nullptr)
    price = *cost;
  // The cost of one point times the points: 3 gold for 59 points make 177. Without a training cost
  // the cleared price stays zero.
  price *= levels;
  ReplacePlaceholder(text, "%PRICE%", PriceText(price).c_str());
  Ask(text.c_str(), &CDDStackGroup::AnswerTrain);
}

void CDDStackGroup::AnswerTrain(CKelmoraMsgBox*, bool yes)
{
  const CKelmoraID* unitId = GetShownUnit(m_position);
  if (yes && unitId && m_phase)
    m_phase->SiteTrainUnit(m_hireSiteId, *unitId);
}

// The result is what remains in the player's hand. The dragged source is given back after a
// refusal, so the drag goes on, and null is returned once the item is taken over by a task or a
// question.
IKelDropSource* CDDStackGroup::OnGiveItem(int position, IKelItemExt* item)
{
  SetLastPosition(position);
  IKelDropSource* dragged = GetDropManager()->GetDragSource();
  CKelUnit* unit = LastUnit();
  const CKelmoraID* itemId = item->GetItem();
  IItem* type = itemId ? FindItemTypeOf(*itemId, GetObjectMap()) : nullptr;
  const LItemCategory* category = type ? type->GetCategory() : nullptr;
  if (unit == nullptr || category == nullptr || m_phase == nullptr)
    return dragged;
  const bool wand = *category == LItemCategory::L_WAND;
  if (wand || *category == LItemCategory::L_SCROLL)
  {
    IUsStackLeader* leader = CastToStackLeader(unit->GetUnitType());
    if (leader == nullptr)
      return dragged;
    if (!unit->IsAlive())
      GetDropManager()->ShowMessage(
          StackGroupText(wand ? TextId::kDeadLeaderNoWand : TextId::kDeadLeaderNoScroll).c_str());
    else if (!leader->HasLeaderAbility(&LLeaderAbility::L_WAND_SCROLL_USE))
      GetDropManager()->ShowMessage(
          StackGroupText(wand ? TextId::kUnitUsesNoWands : TextId::kUnitUsesNoScrolls).c_str());
    else
    {
      // Checked only here and not in ItemState, so a place may accept the item during the drag and
      // the use still fail. Zero allows the use; 9, 16 and 17 each have their own message.
      const int check = CheckCanUseWandScroll(*itemId, GetOwnerId(), GetObjectMap());
      if (check == 0)
      {
        m_phase->StartWandScrollTask(GetOwnerId(), *itemId, FindObjectAs<CKelItem>(GetObjectMap(), itemId));
        return nullptr;
      }
      const char* message = check == 9    ? TextId::kCannotPayWand
                            : check == 16 ? TextId::kLordCastOnce
                            : check == 17 ? TextId::kLordCastTwice
                                          : "";
      GetDropManager()->ShowMessage(*message ? StackGroupText(message).c_str() : "");
    }
    return dragged;
  }
  // These refusals answer the cases that ItemState shows as Marked for potions, and the two must
  // be kept in step. For healing, a dead unit is tested first, because it also counts as not
  // wounded and would get the wrong text.
  const char* refusal = nullptr;
  if (*category == LItemCategory::L_POTION_BOOST || *category == LItemCategory::L_POTION_PERMANENT)
  {
    IItemExPotionBoost* boost = CastToPotionBoostItem(type);
    const CKelmoraID* modifier = boost ? boost->GetModifierId() : nullptr;
    if (!unit->IsAlive())
      refusal = "X005TA0643";
    else if (modifier && UnitHasModifier(GetObjectMap(), *unit->GetId(), *modifier))
      refusal = "X005TA0593";
  }
  else if (*category == LItemCategory::L_POTION_HEAL)
    refusal = !unit->IsAlive() ? "X005TA0596" : !StackGroupIsWounded(unit) ? "X005TA0594" : nullptr;
  else if (*category == LItemCategory::L_POTION_REVIVE && unit->IsAlive())
    refusal = "X005TA0595";
  if (refusal)
  {
    GetDropManager()->ShowMessage(StackGroupText(refusal).c_str());
    return dragged;
  }
  // A potion is drunk once: the player says so first. Until the answer the
  // potion lies back where it was taken from, its icon shown there.
  m_potion = {*unit->GetId(), item->GetOwnerId() ? *item->GetOwnerId() : GetOwnerId(), *itemId};
  ky_string text = StackGroupText(kPotionQuestion);
  ReplacePlaceholder(text, "%ITEM%", type->GetName() != nullptr ? type->GetName() : "");
  ReplacePlaceholder(text, "%UNIT%", UnitShownName(*unit));
  GetDropManager()->CancelDrag();
  Ask(text.c_str(), &CDDStackGroup::AnswerPotion);
  return nullptr;
}

// Works from the stored ids and not from the last position, so the potion goes to the unit named
// in the question even if it has changed places since.
void CDDStackGroup::AnswerPotion(CKelmoraMsgBox*, bool yes)
{
  const IItem* type = yes ? FindItemTypeOf(m_potion.item, GetObjectMap()) : nullptr;
  const LItemCategory* category = type != nullptr ? type->GetCategory() : nullptr;
  if (category == nullptr || m_phase == nullptr)
    return;
  // Permanent potions have no case of their own here and use the general item sound.
  const SoundEffect sound = *category == LItemCategory::L_POTION_BOOST    ? SoundEffect::kPotionBoost
                            : *category == LItemCategory::L_POTION_HEAL   ? SoundEffect::kPotionHeal
                            : *category == LItemCategory::L_POTION_REVIVE ? SoundEffect::kPotionRevive
                                                                          : SoundEffect::kUseItem;
  StackGroupSound(sound);
  m_phase->StackUsePotion(GetOwnerId(), m_potion.unit, m_potion.holder, m_potion.item);
}
