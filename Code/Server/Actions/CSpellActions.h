#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of spell research and casting, of wands and scrolls.
class CSpellActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;

  bool SpellCast(const CKelmoraID& player, const CKelmoraID& spell, const MapPosition& target);
  bool CastWandScroll(const CKelmoraID& player, const CKelmoraID& stack, const CKelmoraID& holder,
                      const CKelmoraID& item, const MapPosition& target);
  bool SpellResearch(const CKelmoraID& player, const CKelmoraID& spell);
};
