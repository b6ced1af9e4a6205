/*
 * Builds a stack around a leader unit, changes it through checked setters and keeps the effects of
 * two equipment slots on its units. The slots hold item identifiers only; item lookups read them
 * through GetEquippedItem, then go through the object map and the global item table to a modifier.
 * FindEquipmentModifier decides whether a unit gets that modifier, and laying on and taking off
 * both follow it. Create or a reading Stream makes the group that marks the stack as created, and
 * Clear drops it.
 */
#include "Scenario/Stacks/CKelStack.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/IItemExEquipment.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/TUnitModifier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Stacks/LeaderEquipment.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitPlaces.h"

#include <algorithm>

namespace
{
// The leader's first place: the front line for a melee or a big leader.
constexpr int kFrontLeaderPosition = 2;
constexpr int kBackLeaderPosition = 3;
constexpr uint8_t kCounterLimit = 255;

// The copy is made before the held identifier is released, so id may point at the very one being
// replaced. Null empties the holder.
void CopyId(OwnerPtr<CKelmoraID>* held, const CKelmoraID* id)
{
  held->Reset(id != nullptr ? new CKelmoraID(*id) : nullptr);
}

// The item type of an item of the map, or null.
IItem* FindItemType(const IKelmoraObjectMap* map, const CKelmoraID& itemId)
{
  // The map gives the item, and the type identifier it holds is the key into the item table.
  const CKelItem* item = FindObjectAs<CKelItem>(map, &itemId);
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  if (item == nullptr || item->GetItemType() == nullptr || types == nullptr)
  {
    return nullptr;
  }
  return types->Find(*item->GetItemType());
}

// A soldier with an adjacent attack gets place 2, as does a big type; others get 3. A type that is
// no soldier has no attack here, so only its size can bring it to the front.
int LeaderPosition(IUsUnit* type)
{
  const IUsSoldier* soldier = CastToSoldier(type);
  const IAttack* attack = soldier != nullptr ? soldier->GetAttack() : nullptr;
  const bool melee = attack != nullptr && attack->GetAttackReach() != nullptr &&
                     *attack->GetAttackReach() == LAttackReach::L_ADJACENT;
  return melee || IsBigUnitType(type) ? kFrontLeaderPosition : kBackLeaderPosition;
}
}

CKelStack::CKelStack(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelStack::~CKelStack() = default;

const MapSize* CKelStack::GetSize() const
{
  // One static footprint serves every stack, so the pointer does not depend on the stack's
  // lifetime.
  static const MapSize footprint{1, 1};
  return &footprint;
}

const CKelmoraID* CKelStack::GetEquippedItem(int slot) const
{
  if (slot < 0)
  {
    return nullptr;
  }
  const CKelmoraID* item = m_equipment[slot == 0 ? 0 : 1].Get();
  // A slot may still name an item that has left the inventory. Reading it as empty here spares the
  // callers that check and lets EquipItem fill the slot again.
  if (item == nullptr || !m_inventory || m_inventory->FindItem(*item) < 0)
  {
    return nullptr;
  }
  return item;
}

CKelUnit* CKelStack::FindLeader(const IKelmoraObjectMap* map) const
{
  CKelUnit* leader = FindObjectAs<CKelUnit>(map, m_leader.Get());
  // A unit on the map that is not created counts as no leader.
  return leader != nullptr && leader->IsCreated() ? leader : nullptr;
}

IUsStackLeader* CKelStack::FindLeaderType(const IKelmoraObjectMap* map) const
{
  const CKelUnit* leader = FindLeader(map);
  return leader != nullptr ? CastToStackLeader(leader->GetUnitType()) : nullptr;
}

bool CKelStack::IsItemEquipped(const CKelmoraID& item) const
{
  for (int slot = 0; slot < kSlotCount; ++slot)
  {
    const CKelmoraID* equipped = GetEquippedItem(slot);
    if (equipped != nullptr && *equipped == item)
    {
      return true;
    }
  }
  return false;
}

bool CKelStack::CanEquipItem(const CKelmoraID* itemId, const IKelmoraObjectMap* map) const
{
  return CanLeaderWearItemType(*this, itemId != nullptr ? FindItemType(map, *itemId) : nullptr, map);
}

bool CKelStack::IsLeaderIllusion(const IKelmoraObjectMap* map) const
{
  const CKelUnit* leader = FindLeader(map);
  return leader != nullptr && CastToIllusion(leader->GetUnitType()) != nullptr;
}

int CKelStack::GetLeaderMoveAllowance(const IKelmoraObjectMap* map) const
{
  const IUsStackLeader* leader = FindLeaderType(map);
  return leader != nullptr ? leader->GetMovement() : 0;
}

bool CKelStack::IsLeaderAlive(const IKelmoraObjectMap* map) const
{
  const CKelUnit* leader = FindLeader(map);
  return leader != nullptr && leader->IsAlive();
}

bool CKelStack::HasLiveUnit(const IKelmoraObjectMap* map) const
{
  return m_group && CountLiveUnits(map, m_group.Get()) > 0;
}

bool CKelStack::Create(IKelmoraObjectMap* map, const CKelmoraID& leaderId, const CKelmoraID* ownerId,
                       const MapPosition& position)
{
  const CKelUnit* leader = FindObjectAs<CKelUnit>(map, &leaderId);
  if (IsCreated() || leader == nullptr || CastToStackLeader(leader->GetUnitType()) == nullptr)
  {
    return false;
  }
  // Once the group exists IsCreated is true, so a failure in a later step leaves a stack that
  // refuses another Create until Clear has run.
  m_group.Reset(new CKelUnitGroupStack(this));
  if (!m_group->AddFirstUnit(&leaderId, LeaderPosition(leader->GetUnitType()), map))
  {
    return false;
  }
  CopyId(&m_leader, &leaderId);
  m_inventory.Reset(new CKelInventoryStack(this));
  if (!SetPosition(map, position) || !SetOwner(map, ownerId))
  {
    return false;
  }
  // The allowance is found through m_leader, so this must follow its setting above. An allowance
  // of 120 is cut to 100, the largest value CheckFields accepts.
  m_movement = static_cast<uint8_t>(std::clamp(GetLeaderMoveAllowance(map), 0, kMaxMovement));
  m_facing = 0;
  m_objective = 0;
  m_wins = 0;
  m_defeats = 0;
  m_upgradeCount = 0;
  m_invisible = false;
  m_aiIgnore = false;
  return true;
}

bool CKelStack::Clear(IKelmoraObjectMap* map)
{
  if (!IsCreated())
  {
    return false;
  }
  m_leader.Reset();
  // The equipment goes first: its effects leave with the units, and an
  // equipped item could not leave the inventory.
  for (OwnerPtr<CKelmoraID>& slot : m_equipment)
  {
    slot.Reset();
  }
  // The units and items go through the change visitors so that the lists
  // and the object map let them go too; what refuses stays behind with the
  // group and inventory that are dropped below.
  m_group->RemoveAllUnits(m_id, map);
  // Create can stop after making the group and before making the inventory, so this may be null.
  if (m_inventory)
  {
    m_inventory->DestroyAllItems(m_id, map);
  }
  m_owner.Reset();
  m_group.Reset();
  m_inventory.Reset();
  return true;
}

bool CKelStack::SetPosition(const IKelmoraObjectMap* map, const MapPosition& position)
{
  const CFortification* inside = FindObjectAs<CFortification>(map, m_inside.Get());
  // Only a city that still records a stack pins the position; once its stack identifier is
  // cleared, the stack can move even before ExitFortification runs.
  if (inside != nullptr && inside->GetStackId() != nullptr && !(*inside->GetPosition() == position))
  {
    return false;
  }
  const CKelmoraMap* terrain = GetKelmoraMap(map);
  const MapSize* size = GetSize();
  // With the 1 by 1 footprint, position (3, 4) is tested with the corners (3, 4) and (4, 5).
  if (terrain == nullptr ||
      !terrain->IsRectInside(position.x, position.y, position.x + size->width, position.y + size->height))
  {
    return false;
  }
  m_position = position;
  return true;
}

bool CKelStack::SetPosition(const IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/,
                            const MapPosition& position)
{
  return SetPosition(map, position);
}

bool CKelStack::SetFacing(int facing)
{
  m_facing = static_cast<uint8_t>(facing);
  return true;
}

bool CKelStack::ChangeMovement(const IKelmoraObjectMap* map, int delta)
{
  const IUsStackLeader* leader = FindLeaderType(map);
  if (leader == nullptr)
  {
    return false;
  }
  // The sum is made in a wider type so that a large delta cannot overflow. With 15 left and an
  // allowance of 20, a delta of 10 gives 20 and a delta of -40 gives 0. If the allowance has
  // fallen below what is left, even a delta of 0 lowers the movement to it.
  const long long moved = static_cast<long long>(m_movement) + delta;
  // Keeping the allowance at 0 or more keeps the bounds of the next clamp in order, which
  // std::clamp requires.
  const long long allowance = std::clamp(leader->GetMovement(), 0, kMaxMovement);
  m_movement = static_cast<uint8_t>(std::clamp(moved, 0LL, allowance));
  return true;
}

bool CKelStack::SetOwner(const IKelmoraObjectMap* map, const CKelmoraID* playerId)
{
  // Null passes and clears the owner; an identifier that names no player changes nothing.
  if (playerId != nullptr && FindObjectAs<CKelPlayer>(map, playerId) == nullptr)
  {
    return false;
  }
  CopyId(&m_owner, playerId);
  return true;
}

bool CKelStack::SetOwner(const IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/,
                         const CKelmoraID* playerId)
{
  return SetOwner(map, playerId);
}

bool CKelStack::EnterFortification(const IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/,
                                   const CKelmoraID& fortificationId)
{
  const CFortification* fortification = FindObjectAs<CFortification>(map, &fortificationId);
  // The city must record this stack before the stack enters, and a stack inside one city has to
  // exit before it can enter another.
  if (m_inside || fortification == nullptr ||
      !CKelmoraID::Equal(fortification->GetOwnerId(), m_owner.Get()) ||
      fortification->GetStackId() == nullptr || *fortification->GetStackId() != m_id)
  {
    return false;
  }
  CopyId(&m_inside, &fortificationId);
  return true;
}

bool CKelStack::ExitFortification(const IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/)
{
  const CFortification* fortification = FindObjectAs<CFortification>(map, m_inside.Get());
  // The city gives up its stack identifier first. Any recorded stack refuses the exit, not just
  // this one.
  if (fortification == nullptr || fortification->GetStackId() != nullptr)
  {
    return false;
  }
  m_inside.Reset();
  return true;
}

// True with a null modifier means that nothing is to be laid on this unit, while false means that
// the lookup failed; callers must keep the two apart.
bool CKelStack::FindEquipmentModifier(const IKelmoraObjectMap* map, const CKelmoraID& unitId, int slot,
                                      const CKelmoraID** modifier) const
{
  *modifier = nullptr;
  if (!m_group || m_group->GetPosition(unitId) == -1)
  {
    return false;
  }
  const CKelmoraID* itemId = GetEquippedItem(slot);
  if (itemId == nullptr)
  {
    return true;
  }
  IItem* type = FindItemType(map, *itemId);
  const IItemExEquipment* equipment = CastToEquipmentItem(type);
  // This comes before the banner test, so an item without a modifier fails even for units that
  // would get nothing from it.
  if (equipment == nullptr || equipment->GetModifierId() == nullptr)
  {
    return false;
  }
  // A banner lies on every unit of the stack, other equipment on its leader.
  const bool banner = type->GetCategory() != nullptr && *type->GetCategory() == LItemCategory::L_BANNER;
  if (banner || CKelmoraID::Equal(&unitId, m_leader.Get()))
  {
    *modifier = equipment->GetModifierId();
  }
  return true;
}

bool CKelStack::GetEquipmentModifiers(const IKelmoraObjectMap* map, const CKelmoraID& unitId,
                                      std::vector<CKelmoraID>* modifiers) const
{
  // When slot 1 fails, the list may still hold the modifier of slot 0, so it counts only on true.
  modifiers->clear();
  for (int slot = 0; slot < 2; ++slot)
  {
    const CKelmoraID* modifier = nullptr;
    if (!FindEquipmentModifier(map, unitId, slot, &modifier))
    {
      return false;
    }
    if (modifier != nullptr)
    {
      modifiers->push_back(*modifier);
    }
  }
  return true;
}

bool CKelStack::ApplyEquipment(IKelmoraObjectMap* map, const CKelmoraID& unitId, int slot, bool layOn)
{
  const CKelmoraID* modifier = nullptr;
  if (!FindEquipmentModifier(map, unitId, slot, &modifier))
  {
    return false;
  }
  // Nothing to lay is a success; otherwise a leader's item would stop the walk over the stack at
  // the first ordinary unit.
  if (modifier == nullptr)
  {
    return true;
  }
  CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  if (unit == nullptr)
  {
    return false;
  }
  return layOn ? unit->AddModifier(nullptr, *modifier) : unit->RemoveModifier(nullptr, *modifier);
}

bool CKelStack::ApplyEquipmentToStack(IKelmoraObjectMap* map, int slot, bool layOn)
{
  // The group must exist, which both callers check through IsCreated. The walk stops at the first
  // unit that fails, and the units before it keep the change.
  for (int i = 0; i < m_group->GetUnitCount(map); ++i)
  {
    if (!ApplyEquipment(map, *m_group->GetUnitId(i), slot, layOn))
    {
      return false;
    }
  }
  return true;
}

bool CKelStack::CanCarryEquipment(const IKelmoraObjectMap* map, IUsUnit* type) const
{
  // The joining unit is not in the group yet, so FindEquipmentModifier, which needs a member,
  // cannot answer. Its banner rule is repeated here, and a change to it belongs in both places.
  for (int slot = 0; slot < 2; ++slot)
  {
    const CKelmoraID* itemId = GetEquippedItem(slot);
    if (itemId == nullptr)
    {
      continue;
    }
    IItem* item = FindItemType(map, *itemId);
    const IItemExEquipment* equipment = CastToEquipmentItem(item);
    if (equipment == nullptr || equipment->GetModifierId() == nullptr)
    {
      return false;
    }
    const bool banner = item->GetCategory() != nullptr && *item->GetCategory() == LItemCategory::L_BANNER;
    if (!banner && CastToStackLeader(type) == nullptr)
    {
      continue;
    }
    const TUnitModifier* modifier =
        FindRecord<TUnitModifier>(LoadedTable(&CGlobalData::GetModifiers), *equipment->GetModifierId());
    if (modifier == nullptr || !modifier->CanApplyToUnit(type))
    {
      return false;
    }
  }
  return true;
}

// The unit must be in the group already, as the lookup refuses any other. If slot 0 fails, slot 1
// is not tried.
bool CKelStack::AddEquipmentModifiers(IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  return ApplyEquipment(map, unitId, 0, true) && ApplyEquipment(map, unitId, 1, true);
}

// This has to run while the unit is still in the group and the items are still in their slots,
// since both are needed to find what to take off.
bool CKelStack::RemoveEquipmentModifiers(IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  return ApplyEquipment(map, unitId, 0, false) && ApplyEquipment(map, unitId, 1, false);
}

bool CKelStack::EquipItem(IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/, const CKelmoraID& itemId,
                          int slot)
{
  if (!IsCreated() || (slot != 0 && slot != 1) || GetEquippedItem(slot) != nullptr)
  {
    return false;
  }
  // One item lays its effect once: it cannot fill both slots.
  const CKelmoraID* other = GetEquippedItem(1 - slot);
  if ((other != nullptr && *other == itemId) || m_inventory->FindItem(itemId) < 0 ||
      CastToEquipmentItem(FindItemType(map, itemId)) == nullptr)
  {
    return false;
  }
  // The slot is filled before the effect is laid, because ApplyEquipmentToStack reads the item
  // back from the slot.
  CopyId(&m_equipment[slot], &itemId);
  return ApplyEquipmentToStack(map, slot, true);
}

bool CKelStack::UnEquipItem(IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/, int slot)
{
  if (!IsCreated() || (slot != 0 && slot != 1))
  {
    return false;
  }
  const CKelmoraID* itemId = GetEquippedItem(slot);
  // The effect comes off while the slot still names the item. With the slot emptied first, no
  // modifier would be found and the units would keep theirs.
  if (itemId == nullptr || CastToEquipmentItem(FindItemType(map, *itemId)) == nullptr ||
      !ApplyEquipmentToStack(map, slot, false))
  {
    return false;
  }
  m_equipment[slot].Reset();
  return true;
}

bool CKelStack::SetInvisible(const IKelmoraObjectMap* /*map*/, CScenarioVisitor* /*visitor*/, bool invisible)
{
  m_invisible = invisible;
  return true;
}

bool CKelStack::AddBattleResult(CScenarioVisitor* /*visitor*/, bool won)
{
  uint8_t& counter = won ? m_wins : m_defeats;
  if (counter < kCounterLimit)
  {
    ++counter;
  }
  return true;
}

bool CKelStack::ChangeUpgradeCount(const IKelmoraObjectMap* /*map*/, CScenarioVisitor* /*visitor*/, bool up)
{
  if (up)
  {
    // Upgrades earned past 255 are not counted rather than wrapping to none.
    if (m_upgradeCount < kCounterLimit)
    {
      ++m_upgradeCount;
    }
    return true;
  }
  // Taking one from 0 would wrap the byte to 255.
  if (m_upgradeCount == 0)
  {
    return false;
  }
  --m_upgradeCount;
  return true;
}

bool CKelStack::SetLeaderId(const IKelmoraObjectMap* map, const CKelmoraID* unitId)
{
  // Null clears the leader. Only the identifier changes here; modifiers already laid on units stay
  // where they are.
  if (unitId != nullptr)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, unitId);
    if (unit == nullptr || CastToStackLeader(unit->GetUnitType()) == nullptr)
    {
      return false;
    }
  }
  CopyId(&m_leader, unitId);
  return true;
}

bool CKelStack::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  if (env->IsWriting() && !IsCreated())
  {
    char text[11];
    RecordStreamError(env, "KelStack: Stack '%s' is not created", m_id.ToString(text));
    return false;
  }
  // Reading starts from empty containers, so it works for a stack that was never created as well
  // as for one that holds units.
  if (env->IsReading())
  {
    m_leader.Reset();
    m_group.Reset(new CKelUnitGroupStack(this));
    m_inventory.Reset(new CKelInventoryStack(this));
  }
  // The chain fixes the order as group, inventory, record, and a failure skips what follows.
  return m_group->Stream(env, m_id) && m_inventory->Stream(env, m_id) &&
         StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream) && CheckFields(stream); });
}

bool CKelStack::StreamFields(IKelmoraStream* stream)
{
  // Morale is kept in the record for its layout only.
  uint8_t morale = 0;
  // One chain serves both directions, so fields are read in the order they are written. MORALE
  // goes out as 0 and is dropped when read. Slot 0 is stored as ARMOR and slot 1 as WEAPON.
  return StreamOwnId(stream, "STACK_ID", m_id) && StreamOptionalOwnedId(stream, "LEADER_ID", &m_leader) &&
         StreamPosition(stream, "POS_X", "POS_Y", &m_position) && stream->StreamByte("MORALE", &morale) &&
         stream->StreamByte("MOVE", &m_movement) && stream->StreamByte("FACING", &m_facing) &&
         stream->StreamByte("OBJV", &m_objective) &&
         StreamOptionalOwnedId(stream, "ARMOR", &m_equipment[0]) &&
         StreamOptionalOwnedId(stream, "WEAPON", &m_equipment[1]) &&
         StreamOptionalOwnedId(stream, "OWNER", &m_owner) &&
         StreamOptionalOwnedId(stream, "INSIDE", &m_inside) &&
         stream->StreamBool("INVISIBLE", &m_invisible) && stream->StreamBool("AI_IGNORE", &m_aiIgnore) &&
         stream->StreamByte("WINS", &m_wins) && stream->StreamByte("DEFEATS", &m_defeats) &&
         stream->StreamByte("UPGCOUNT", &m_upgradeCount);
}

bool CKelStack::CheckFields(IKelmoraStream* stream) const
{
  char text[11];
  // A byte read from the record can be as large as 255, so the type alone does not keep the range.
  // Being unsigned, it needs only the upper test: movement 0 to 100, facing 0 to 7.
  if (m_movement > kMaxMovement)
  {
    RecordStreamError(stream, "KelStack: Invalid movement '%d' for '%s'", m_movement, m_id.ToString(text));
    return false;
  }
  if (m_facing > kMaxFacing)
  {
    RecordStreamError(stream, "KelStack: Invalid facing '%d' for '%s'", m_facing, m_id.ToString(text));
    return false;
  }
  return true;
}

const TRaceType* GetStackRaceType(const CKelStack* stack, const IKelmoraObjectMap* map)
{
  if (stack == nullptr || map == nullptr || stack->GetOwnerId() == nullptr)
  {
    return nullptr;
  }
  // The race follows the owner, not the leader, so it can change with SetOwner.
  return GetPlayerRaceType(FindObjectAs<CKelPlayer>(map, stack->GetOwnerId()));
}

bool CKelStack::ChangeObjectiveCount(bool add)
{
  if (add)
  {
    // This is a count, not a flag: after two additions and one removal it is 1, and IsObjective
    // still answers true.
    m_objective = static_cast<uint8_t>(m_objective < 255 ? m_objective + 1 : 255);
    return true;
  }
  if (m_objective == 0)
  {
    return false;
  }
  --m_objective;
  return true;
}
