#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "ai/Managers/CAiManage.h"

#include <optional>

// Researches at most one spell a turn: of the lowest level that offers one,
// an attack before a summon, a boost, a lowering and a heal, and only when
// the budget pays that spell.
class CAiSpellResearch : public CAiManage
{
public:
  bool Step() override;

  // 0 on the turn of the last research.
  int ResearchBudgetPercent() const;
  std::optional<CKelmoraID> ChooseResearchSpell(const CCurrency& budget) const;
};
