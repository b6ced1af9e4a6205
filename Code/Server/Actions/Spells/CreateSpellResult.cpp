/*
 * Turns a spell's category into the object that carries the spell out. A table pairs categories
 * with instances of one template function, and the first match builds the result; nothing is
 * applied to the map here. To support another category, add a row.
 */
#include "Server/Actions/Spells/CreateSpellResult.h"

#include "Data/Enums/Enumerations.h"
#include "Data/World/TStrategicSpell.h"
#include "Server/Actions/Spells/CSpellResultAttack.h"
#include "Server/Actions/Spells/CSpellResultFog.h"
#include "Server/Actions/Spells/CSpellResultHeal.h"
#include "Server/Actions/Spells/CSpellResultInvisibility.h"
#include "Server/Actions/Spells/CSpellResultModifier.h"
#include "Server/Actions/Spells/CSpellResultMove.h"
#include "Server/Actions/Spells/CSpellResultSummon.h"
#include "Server/Actions/Spells/CSpellResultUnfog.h"

namespace
{
// Gives the constructors one common signature, so that their addresses fit in the table; it also
// reorders the arguments to logic, caster, spell, cell.
template <class Result>
std::unique_ptr<ISpellResult> Make(const TStrategicSpell& spell, const CKelmoraID& caster,
                                   const MapPosition& cell, CKelServerLogic* logic)
{
  return std::make_unique<Result>(logic, caster, spell, cell);
}
}

// The result keeps a reference to the spell and the bare logic pointer, so both must outlive it.
std::unique_ptr<ISpellResult> CreateSpellResult(const TStrategicSpell& spell, const CKelmoraID& caster,
                                                const MapPosition& cell, CKelServerLogic* logic)
{
  const LSpellCategory& category = spell.GetCategory();
  using Maker = std::unique_ptr<ISpellResult> (*)(const TStrategicSpell&, const CKelmoraID&,
                                                  const MapPosition&, CKelServerLogic*);
  // Lowering and boosting share a class, because the modifier named by the spell makes the
  // difference.
  const std::pair<const LSpellCategory*, Maker> makers[] = {
      {&LSpellCategory::L_ATTACK, &Make<CSpellResultAttack>},
      {&LSpellCategory::L_HEAL, &Make<CSpellResultHeal>},
      {&LSpellCategory::L_SUMMON, &Make<CSpellResultSummon>},
      {&LSpellCategory::L_RESTORE_MOVE, &Make<CSpellResultMove>},
      {&LSpellCategory::L_UNFOG, &Make<CSpellResultUnfog>},
      {&LSpellCategory::L_FOG, &Make<CSpellResultFog>},
      {&LSpellCategory::L_INVISIBILITY, &Make<CSpellResultInvisibility>},
      {&LSpellCategory::L_LOWER, &Make<CSpellResultModifier>},
      {&LSpellCategory::L_BOOST, &Make<CSpellResultModifier>},
  };
  for (const auto& [kind, make] : makers)
  {
    if (category == *kind)
    {
      return make(spell, caster, cell, logic);
    }
  }
  // Callers must check for null before calling Apply.
  return nullptr;
}
