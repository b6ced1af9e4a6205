#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "ai/Evaluation/ObjectDanger.h"
#include "ai/Managers/CAiManage.h"

#include <vector>

class CKelStack;
class LSpellCategory;

// Casts strategic spells, a summon or an attack, at the strongest foreign
// stacks near the player's possessions and at the stack that blocked its
// stacks most often, and heals its wounded companies in the field, so that
// they march on instead of walking home to heal.
class CAiSpellCast : public CAiManage
{
public:
  void Prepare(CAiContext* context) override;
  bool Step() override;

private:
  bool IsNearOwnObject(const CKelStack& stack) const;
  void CastSpellsAt(const CKelStack& stack, CCurrency* budget);
  void HealFieldStacks(CCurrency* budget);

  EnemyStackList m_enemies;
};

// Tries the categories in order, the known spells of each shuffled (the
// strongest first when sortByLevel); true at the first cast. ownStack: the
// caster's stack for spells on own stacks, or null. A spell tagged for a
// race is cast only by the computer players of that race.
bool TryCastCategories(CCurrency* budget, CAiContext& context, const CKelStack* ownStack,
                       const MapPosition& target, const std::vector<const LSpellCategory*>& categories,
                       bool sortByLevel);
// The sixteen cells at distance 2 around a target where a summon may stand.
const std::vector<MapPosition>& SummonRing();
