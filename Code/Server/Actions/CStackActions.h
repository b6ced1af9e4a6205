#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of stack moves, battles, visits, site purchases and rods.
class CStackActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;

  bool StackMove(const CKelmoraID& player, const std::vector<CPathPoint>& path, const CKelmoraID& stack,
                 const MapPosition& start, const MapPosition& destination);
  bool StackBattle(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& target);
  bool StackBattleAction(const CKelmoraID& player, const CBattleStateBlock& record, int32_t action,
                         const CKelmoraID& target);
  bool StackVisit(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& site);
  bool SiteBuyItem(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& stack,
                   const CKelmoraID& itemType, int32_t slot);
  bool SiteSellItem(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& stack,
                    const CKelmoraID& item);
  bool SiteBuySpell(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& spell);
  bool SiteBuyUnit(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& stack,
                   const CKelmoraID& unitType, int32_t position);
  bool SiteTrainUnit(const CKelmoraID& player, const CKelmoraID& site, const CKelmoraID& unit);
  bool LeaderDropRod(const CKelmoraID& player, const CKelmoraID& stack, const MapPosition& cell);
  bool LeaderBreakRod(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& rod);

  // What a stack does on the cell its walk ended on: enter its player's
  // empty city, fight a ruin's guards, visit a site, pick up a bag or break
  // a rod (ruins, sites and rods only when it had movement points).
  bool MeetObjectAtTarget(const CKelmoraID& player, bool hadMovement, const CKelmoraID& stack,
                          const MapPosition& destination);
  // The stack enters the fortification next to it, or leaves its city onto
  // the cell.
  bool EnterCity(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& fortification);
  bool ExitCity(const CKelmoraID& player, const CKelmoraID& stack, const MapPosition& cell);
};
