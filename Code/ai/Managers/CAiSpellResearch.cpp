/*
 * Spends part of the bank on one new spell in a single step. Step asks ResearchBudgetPercent for
 * the share, turns it into a budget, lets ChooseResearchSpell pick a spell that fits it and sends
 * the research action. Every path returns true, so the turn moves on whether or not anything was
 * researched.
 */
#include "ai/Managers/CAiSpellResearch.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Races/TLordType.h"
#include "Data/World/CAiAttitudes.h"
#include "Data/World/CTurnNumber.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/SpellResearch.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/SpellChoices.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <vector>

namespace
{
int SpellLevel(const CKelmoraID& spell)
{
  // An id without a record counts as level 0, which the search over levels 1 to 4 passes by.
  const TStrategicSpell* record = GetGlobalSpell(spell);
  return record != nullptr ? record->GetLevel() : 0;
}
}

int CAiSpellResearch::ResearchBudgetPercent() const
{
  const CKelPlayer* player = m_context->Player();
  const CAiAttitudes* attitudes = m_context->Attitudes();
  if (player == nullptr || attitudes == nullptr || player->GetResearchTurn() == nullptr)
  {
    return 0;
  }
  const int researched = player->GetResearchTurn()->Get();
  // With the last research on turn 12, turn 12 gives 0 and turn 13 is the first on which the share
  // can be positive.
  if (m_context->turn - researched <= 0)
  {
    return 0;
  }
  const int start = attitudes->GetBudget(AiBudget::SpellResearch).Get();
  return SettlePercent(0, GrowPercent(start, m_context->turn, researched, 100));
}

std::optional<CKelmoraID> CAiSpellResearch::ChooseResearchSpell(const CCurrency& budget) const
{
  const TLordType* lord = GetPlayerLordType(m_context->Player());
  std::vector<CKelmoraID> listed;
  if (lord == nullptr || !GetResearchableSpells(&listed, m_context->map, m_context->player))
  {
    return std::nullopt;
  }
  std::vector<CKelmoraID> candidates;
  for (const CKelmoraID& spell : listed)
  {
    const TStrategicSpell* record = GetGlobalSpell(spell);
    // Spells without an AI category are dropped before a choice is made, so they can't take the
    // place of one that the AI can use.
    if (record != nullptr && !(record->GetAiCategory() == LAiSpellCategory::L_AIS_NONE) &&
        CanResearchSpell(m_context->map, m_context->player, spell, false))
    {
      candidates.push_back(spell);
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const CKelmoraID& a, const CKelmoraID& b) { return SpellLevel(a) < SpellLevel(b); });
  std::optional<CKelmoraID> chosen;
  // Level outranks category: a heal of level 1 is taken before an attack of level 2. The category
  // order decides only between spells of the same level, and the stable sort leaves the first
  // listed one to win within a category.
  for (int level = 1; level <= 4 && !chosen; ++level)
  {
    for (const LSpellCategory* category :
         {&LSpellCategory::L_ATTACK, &LSpellCategory::L_SUMMON, &LSpellCategory::L_BOOST,
          &LSpellCategory::L_LOWER, &LSpellCategory::L_HEAL})
    {
      auto found = std::find_if(candidates.begin(), candidates.end(),
                                [&](const CKelmoraID& spell) {
                                  return SpellLevel(spell) == level &&
                                         GetGlobalSpell(spell)->GetCategory() == *category;
                                });
      if (found != candidates.end())
      {
        chosen = *found;
        break;
      }
    }
  }
  CCurrency cost;
  // The choice is made before the price is looked at. When the budget falls short of the cost,
  // nothing is researched this turn; no cheaper spell is tried instead, which leaves the money for
  // later.
  if (!chosen || !CanResearchSpell(m_context->map, m_context->player, *chosen, true) ||
      !GetSpellResearchCost(&cost, m_context->map, m_context->player, *chosen) || budget.IsAnyLess(cost))
  {
    return std::nullopt;
  }
  return chosen;
}

bool CAiSpellResearch::Step()
{
  const int percent = ResearchBudgetPercent();
  if (percent == 0)
  {
    return true;
  }
  const CCurrency budget = ComputeBudget(*m_context, percent, "Spell research budget");
  const std::optional<CKelmoraID> spell = ChooseResearchSpell(budget);
  if (!spell)
  {
    return true;
  }
  const CCurrency before = PlayerBank(*m_context);
  m_context->actions->SpellResearch(m_context->player, *spell);
  // The logged cost is the bank before the action minus the bank after it, not the price computed
  // during the choice.
  CCurrency spent = before;
  spent -= PlayerBank(*m_context);
  char text[CCurrency::kTextSize];
  m_context->logs->Write("\tSpell researched is %s at a cost of %s", GetGlobalSpell(*spell)->GetName(),
                         spent.ToString(text));
  return true;
}
