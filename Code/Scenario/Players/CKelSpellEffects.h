#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/IKelScenarioObserver.h"

#include <vector>

// The temporary effects that lie on units: one per (unit, origin), where
// the origin is a strategic spell or a potion's item type, with the player
// who caused it and the turn it ends. The effect's modifiers lie in the
// unit's chain; this container remembers that they must come off again.
class CKelSpellEffects : public IKelScenarioObserver
{
public:
  struct Effect
  {
    CKelmoraID unit;
    CKelmoraID origin;
    CKelmoraID caster;
    CTurnNumber endTurn;
  };
  using Effects = std::vector<Effect>;
  using const_iterator = Effects::const_iterator;

  static constexpr const char* kStreamName = "SSEffec.dbf";
  static constexpr const char* kClassName = ".?AVCKelSpellEffects@@";
  // The identifier type of the effects container ("ET").
  static constexpr int kIdType = 21;

  explicit CKelSpellEffects(const CKelmoraID* id);
  ~CKelSpellEffects() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count ("SPELLEFFECTS") and one record per effect; reading refuses a
  // second effect of a (unit, origin) pair.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  const_iterator FindEffect(const CKelmoraID& unit, const CKelmoraID& origin) const;
  // False when the pair has an effect already.
  bool AddEffect(CScenarioVisitor* visitor, const CKelmoraID& unit, const CKelmoraID& origin,
                 const CKelmoraID& caster, const CTurnNumber& endTurn);
  // False when the pair has none.
  bool RemoveEffect(CScenarioVisitor* visitor, const CKelmoraID& unit, const CKelmoraID& origin);
  // Removes every effect on the unit; true also when it has none.
  bool RemoveUnitEffects(CScenarioVisitor* visitor, const CKelmoraID& unit);
  const_iterator Begin() const { return m_effects.begin(); }
  const_iterator End() const { return m_effects.end(); }

private:
  CKelmoraID m_id;
  Effects m_effects;
};

// The effects container of the scenario (the root's SPELLS), or null.
CKelSpellEffects* GetSpellEffects(const IKelmoraObjectMap* objectMap);
// Whether an effect may come from that origin: a lowering or boosting
// strategic spell, or a boost potion's item type.
bool IsEffectOrigin(const CKelmoraID& origin);
// The modifier that an effect of that origin puts on its unit: a lowering
// or boosting strategic spell's, or a boost potion's; null otherwise.
const CKelmoraID* GetEffectModifierId(const CKelmoraID& origin);
