#pragma once

// The answers of the spell, wand, scroll and rod checks: 0 allows the
// action, any other code names the first rule that refused it. The rod
// checks give some codes a meaning of their own (kRod*).
enum CastCheckCode : int
{
  kCastAllowed = 0,
  // A spell, item, stack, leader, player or known-spell record missing; a
  // cell off the map; a category that cannot aim at a stack.
  kCastInvalid = 1,
  // A hostile spell on one's own stack, a friendly one on another's, a stack
  // inside a city, invisibility on an illusion, a summon with no room.
  kCastWrongTarget = 2,
  // The target's leader resists the attack's source.
  kCastImmune = 3,
  // The lowering or boosting spell lies on the leader already.
  kCastAlreadyActive = 4,
  // No wound to heal, movement already full.
  kCastNothingToDo = 5,
  // No stack on the cell, or another player's invisible one.
  kCastNoStack = 6,
  // The cell lies outside the player's fog map.
  kCastOutsideFog = 7,
  // The cell is fogged (revealed for the unfogging spell).
  kCastFogged = 8,
  kCastCannotPay = 9,
  // The spell has no casting price for the player's lord.
  kCastNoPrice = 10,
  kCastUnknownSpell = 11,
  // The leader is dead or may not use wands and scrolls.
  kCastCannotUseItem = 13,
  kCastAllied = 14,
  kCastOwnInvisible = 15,
  // Cast once this turn by a lord that is no mage.
  kCastOncePerTurn = 16,
  kCastTwicePerTurn = 17,

  // Planting a rod.
  kRodInside = 2,
  kRodNoAbility = 3,
  kRodLeaderDead = 4,
  kRodCannotPay = 5,
  kRodNotAdjacent = 6,
  kRodBadCell = 7,
  kRodAlliedLand = 8,
  kRodTooClose = 9,
  kRodNoMovement = 10,
};
