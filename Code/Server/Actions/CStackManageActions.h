/*
 * Groups the server's handling of what players do with a stack's units, leaders and items, and
 * with bags on the map. Each method takes the id of the acting player first, then the ids of the
 * objects involved, and reports through its bool result. Constructors come from the base class,
 * and no fields are added here, so whatever an action needs it gets from its arguments and from
 * the base.
 */
#pragma once

#include "Scenario/Units/CUnitPosValidator.h"
#include "Server/Actions/CActionGroup.h"

// The rules of a stack's units and items, and of bags.
class CStackManageActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;

  bool StackSwapUnit(const CKelmoraID& player, const CKelmoraID& firstGroup, const CKelmoraID& secondGroup,
                     int32_t firstPosition, int32_t secondPosition);
  bool StackReorder(const CKelmoraID& player, const CKelmoraID& group,
                    const CUnitPosValidator::Records& order);
  bool StackEnrollLeader(const CKelmoraID& player, const CKelmoraID& leaderType, const char* name,
                         const CKelmoraID& fortification);
  bool StackDismissLeader(const CKelmoraID& player, const CKelmoraID& stack);
  bool StackEnrollUnit(const CKelmoraID& player, const CKelmoraID& unitType, const char* name,
                       const CKelmoraID& group, int32_t position);
  bool StackDismissUnit(const CKelmoraID& player, const CKelmoraID& unit, const CKelmoraID& group);
  bool StackExchangeItem(const CKelmoraID& player, const CKelmoraID& source, const CKelmoraID& receiver,
                         const NetIdSet& items);
  bool StackEquipItem(const CKelmoraID& player, const CKelmoraID& holder, const CKelmoraID& stack,
                      const CKelmoraID& item, int32_t slot, bool equip);
  bool StackUpgLeader(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& upgrade);
  bool StackUsePotion(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& unit,
                      const CKelmoraID& holder, const CKelmoraID& potion);
  bool StackHealUnit(const CKelmoraID& player, const CKelmoraID& holder, const CKelmoraID& unit);
  bool StackReviveUnit(const CKelmoraID& player, const CKelmoraID& holder, const CKelmoraID& unit);
  // False also when some items stayed in the bag, even though the others have already moved.
  bool PickupBag(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& bag);
  // Moves no items itself; it finds or makes a bag on the cell and opens it for the player.
  bool DropBag(const CKelmoraID& player, const CKelmoraID& stack, const MapPosition& cell);
  // Takes no stack id: it is enough that one of the player's stacks is on or next to the bag.
  bool CloseBag(const CKelmoraID& player, const CKelmoraID& bag);
};
