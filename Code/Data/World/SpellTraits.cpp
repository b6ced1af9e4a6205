/*
 * Keeps a fixed row of traits for each known spell category and finds it either by category object
 * or by table number. Both lookups scan the same rows and hand out static storage, so callers must
 * not free the result. An unknown category yields a neutral row, an unknown number yields null.
 */
#include "Data/World/SpellTraits.h"

#include "Data/Enums/Enumerations.h"

#include <array>

namespace
{
using Ai = SpellAiCell;

// clang-format off
const std::array<SpellTraits, 9> kSpellTraitRows{{
    // category                         no  word       stacks hostile fog   lasting summons ai
    {&LSpellCategory::L_ATTACK,         1, "attack",  true,  true,  false, false, false, Ai::kTarget},
    {&LSpellCategory::L_LOWER,          2, "curse",   true,  true,  false, true,  false, Ai::kTarget},
    {&LSpellCategory::L_HEAL,           3, "heal",    true,  false, false, false, false, Ai::kOwnStack},
    {&LSpellCategory::L_BOOST,          4, "boost",   true,  false, false, true,  false, Ai::kOwnStack},
    {&LSpellCategory::L_SUMMON,         5, "summon",  false, false, false, false, true,  Ai::kAroundTarget},
    {&LSpellCategory::L_FOG,            6, "fog",     false, false, false, false, false, Ai::kNone},
    {&LSpellCategory::L_UNFOG,          7, "unfog",   false, false, true,  false, false, Ai::kNone},
    {&LSpellCategory::L_RESTORE_MOVE,   8, "restore", true,  false, false, false, false, Ai::kOwnStack},
    {&LSpellCategory::L_INVISIBILITY,   9, "hide",    true,  false, false, false, false, Ai::kOwnStack},
}};
// clang-format on

const SpellTraits kUnknownSpellTraits{nullptr, 0, "", false, false, false, false, false, Ai::kNone};
}

// The rows hold the addresses of the category constants, not copies, so an id given to a constant
// after start-up is seen here.
const SpellTraits& GetSpellTraits(const LSpellCategory& category)
{
  // A category the tables have not named yet matches none.
  for (const SpellTraits& traits : kSpellTraitRows)
    if (traits.category->GetId() >= 0 && *traits.category == category)
      return traits;
  // The category pointer of this row is null, so test it before following it.
  return kUnknownSpellTraits;
}

const SpellTraits* FindSpellTraits(int number)
{
  for (const SpellTraits& traits : kSpellTraitRows)
    if (traits.number == number)
      return &traits;
  return nullptr;
}
