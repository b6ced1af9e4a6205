/*
 * Tracks the temporary effects on units and tells which origins can cause one and which modifier
 * each brings. The container keeps at most one effect per pair of unit and origin, and both
 * AddEffect and the stream's check rely on FindEffect for that. It does not touch the unit:
 * removing an entry here leaves the modifiers to the caller. The functions at the end do not use
 * the container at all; they look the origin up in the loaded game data, first as a strategic
 * spell and then as a boost potion.
 */
#include "Scenario/Players/CKelSpellEffects.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItemExPotionBoost.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/SpellTraits.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <algorithm>

CKelSpellEffects::CKelSpellEffects(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid())
{
}

CKelSpellEffects::~CKelSpellEffects() = default;

bool CKelSpellEffects::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitSpellEffects(mode, this);
}

CKelSpellEffects::const_iterator CKelSpellEffects::FindEffect(const CKelmoraID& unit,
                                                              const CKelmoraID& origin) const
{
  // Caster and end turn play no part in the match, so two players can't hold separate effects of
  // one origin on the same unit.
  return std::find_if(m_effects.begin(), m_effects.end(),
                      [&](const Effect& effect) { return effect.unit == unit && effect.origin == origin; });
}

bool CKelSpellEffects::AddEffect(CScenarioVisitor* /*visitor*/, const CKelmoraID& unit,
                                 const CKelmoraID& origin, const CKelmoraID& caster,
                                 const CTurnNumber& endTurn)
{
  // A repeated effect is refused, not renewed: if the pair is held until turn 4, adding it until
  // turn 7 answers false and the end stays 4.
  if (FindEffect(unit, origin) != m_effects.end())
  {
    return false;
  }
  m_effects.push_back({unit, origin, caster, endTurn});
  return true;
}

bool CKelSpellEffects::RemoveEffect(CScenarioVisitor* /*visitor*/, const CKelmoraID& unit,
                                    const CKelmoraID& origin)
{
  const auto it = FindEffect(unit, origin);
  if (it == m_effects.end())
  {
    return false;
  }
  // Erasing moves later entries of the vector, so iterators taken earlier from Begin or FindEffect
  // must not be used after this call.
  m_effects.erase(it);
  return true;
}

bool CKelSpellEffects::RemoveUnitEffects(CScenarioVisitor* /*visitor*/, const CKelmoraID& unit)
{
  std::erase_if(m_effects, [&unit](const Effect& effect) { return effect.unit == unit; });
  return true;
}

bool CKelSpellEffects::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  auto fields = [](IKelmoraStream* stream, Effect* effect)
  {
    return stream->StreamId("UNIT_ID", &effect->unit) && stream->StreamId("ORIGIN_ID", &effect->origin) &&
           stream->StreamId("CASTER_ID", &effect->caster) &&
           StreamTurn(stream, "TURN_STOP", &effect->endTurn);
  };
  // Asks about an entry that has not joined m_effects yet; one already in the list would find
  // itself and be reported as a duplicate.
  auto unique = [this, env](const Effect& effect)
  {
    if (FindEffect(effect.unit, effect.origin) == m_effects.end())
    {
      return true;
    }
    // Each identifier needs its own buffer, since both texts are read by the same call below.
    char unit[11];
    char origin[11];
    RecordStreamError(env, "SpellEffects: Duplicate effect, unit '%s' origin '%s'",
                      effect.unit.ToString(unit), effect.origin.ToString(origin));
    return false;
  };
  return StreamEntryList(env, kStreamName, StreamCountTypes::SPELLEFFECTS, m_id, &m_effects, fields, unique);
}

CKelSpellEffects* GetSpellEffects(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelSpellEffects>(objectMap, CKelmoraScenario::SPELLS);
}

namespace
{
// Strategic spells ("SS") and item types ("IG").
constexpr int kSpellType = 4;
constexpr int kItemType = 10;

// The lowering or boosting strategic spell of that identifier, or null.
const TStrategicSpell* FindLastingSpell(const CKelmoraID& origin)
{
  // The type is tested before the table is searched, so an item type identifier ends here.
  if (origin.GetType() != kSpellType)
  {
    return nullptr;
  }
  const TStrategicSpell* spell = FindRecord<TStrategicSpell>(LoadedTable(&CGlobalData::GetSpells), origin);
  // Traits are read only when the record exists. A spell that is found but not lasting gives null,
  // the same answer as an unknown one.
  const bool lasting = spell != nullptr && GetSpellTraits(spell->GetCategory()).lasting;
  return lasting ? spell : nullptr;
}

// The boost potion of that item type identifier, or null.
const IItemExPotionBoost* FindBoostPotion(const CKelmoraID& origin)
{
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  // The item table may be absent, so it is tested along with the type before Find is called on it.
  if (origin.GetType() != kItemType || types == nullptr)
  {
    return nullptr;
  }
  return CastToPotionBoostItem(types->Find(origin));
}
}

bool IsEffectOrigin(const CKelmoraID& origin)
{
  // The two lookups demand different identifier types, 4 and 10, so at most one of them can
  // succeed for an origin.
  return FindLastingSpell(origin) != nullptr || FindBoostPotion(origin) != nullptr;
}

const CKelmoraID* GetEffectModifierId(const CKelmoraID& origin)
{
  // A lasting spell settles the answer, even if its modifier identifier is null; the potion lookup
  // runs only when no such spell was found.
  if (const TStrategicSpell* spell = FindLastingSpell(origin))
  {
    return spell->GetModifierId();
  }
  const IItemExPotionBoost* potion = FindBoostPotion(origin);
  return potion != nullptr ? potion->GetModifierId() : nullptr;
}
