#include "Scenario/CKelSpellEffects.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioVisitor.h"
#include "Scenario/IKelmoraStream.h"
#include "Scenario/StreamCountTypes.h"
#include "Scenario/StreamErrors.h"
#include "Scenario/StreamFieldHelpers.h"
#include "Scenario/StreamLists.h"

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
  return std::find_if(m_effects.begin(), m_effects.end(),
                      [&](const Effect& effect) { return effect.unit == unit && effect.origin == origin; });
}

bool CKelSpellEffects::AddEffect(CScenarioVisitor* /*visitor*/, const CKelmoraID& unit,
                                 const CKelmoraID& origin, const CKelmoraID& caster,
                                 const CTurnNumber& endTurn)
{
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
  m_effects.erase(it);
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
  auto unique = [this, env](const Effect& effect)
  {
    if (FindEffect(effect.unit, effect.origin) == m_effects.end())
    {
      return true;
    }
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
