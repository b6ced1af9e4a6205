#pragma once

#include "Server/Actions/CActionGroup.h"
#include "Server/Rules/ChangedIds.h"

class CCurrency;
class ISpellResult;

// The rules of spell research and casting, of wands and scrolls. A cast is
// paid only once its spell has taken effect.
class CSpellActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;

  bool SpellCast(const CKelmoraID& player, const CKelmoraID& spell, const MapPosition& target);
  bool CastWandScroll(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& holder,
                      const CKelmoraID& item, const MapPosition& target);
  bool SpellResearch(const CKelmoraID& player, const CKelmoraID& spell);

private:
  // Applies the result and collects what it changed; on failure the
  // changed objects are refreshed and false is answered.
  bool TakeEffect(ISpellResult& result, ChangedIds* changed);
  // The cost leaves the player's bank; the player joins the changed set.
  bool PaySpellCost(const CCurrency& cost, const CKelmoraID& player, ChangedIds* changed);
  // The cast command with the changed objects and the casts, to all, then
  // their refresh.
  bool Announce(const CKelmoraID& player, const CKelmoraID& spell, const MapPosition& target,
                ChangedIds* changed);
};
