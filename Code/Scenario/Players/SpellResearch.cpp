/*
 * Answers which spells a player can still research and at what price. Both questions start from
 * the research entries of the player's lord type. The list is narrowed by the player's known
 * spells and the scenario's level limit, while the price depends on the lord alone, so a price
 * does not imply that the spell is on offer.
 */
#include "Scenario/Players/SpellResearch.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordSpellResearch.h"
#include "Data/Races/TLordType.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Players/PlayerChoiceSources.h"

bool GetResearchableSpells(std::vector<CKelmoraID>* list, const IKelmoraObjectMap* map,
                           const CKelmoraID& playerId)
{
  PlayerChoiceSources sources;
  if (!FindPlayerChoiceSources(list, map, playerId, &sources))
  {
    return false;
  }
  const CPlayerKnownSpells* known = GetPlayerKnownSpells(sources.player, map);
  if (known == nullptr || sources.lord->GetSpellResearch() == nullptr)
  {
    return false;
  }
  const TGlobalTable* spells = LoadedTable(&CGlobalData::GetSpells);
  for (const TLordSpellResearch::Entry& entry : *sources.lord->GetSpellResearch())
  {
    const TStrategicSpell* spell = FindRecord<TStrategicSpell>(spells, entry.spellId);
    if (spell == nullptr)
    {
      // Entries accepted before this one stay in the list, so its contents count only when the
      // result is true.
      return false;
    }
    // With a limit of 3, an unknown spell of level 3 is offered and one of level 4 is left out.
    if (!known->Contains(entry.spellId) && spell->GetLevel() <= sources.info->GetMaxSpellLevel())
    {
      list->push_back(entry.spellId);
    }
  }
  return true;
}

bool GetSpellResearchCost(CCurrency* cost, const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                          const CKelmoraID& spellId)
{
  if (cost == nullptr)
  {
    return false;
  }
  cost->Clear();
  const TLordType* lord = GetPlayerLordType(FindObjectAs<CKelPlayer>(map, &playerId));
  const TLordSpellResearch::Entry* entry = lord != nullptr && lord->GetSpellResearch() != nullptr
                                               ? lord->GetSpellResearch()->Find(spellId)
                                               : nullptr;
  if (entry == nullptr)
  {
    return false;
  }
  *cost = entry->cost;
  // The halving works on the caller's copy, so the lord's entry keeps its full price. An amount of
  // 75 becomes 37 for a mage.
  if (lord->GetCategory() != nullptr && *lord->GetCategory() == LLordCategory::L_MAGE)
  {
    *cost /= 2;
  }
  return true;
}
