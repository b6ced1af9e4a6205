#include "Server/Rules/SpellChoices.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Data/World/SpellTraits.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Players/SpellResearch.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"

namespace
{
constexpr int kHighestCommonSpellLevel = 4;

bool IsMageLord(const CKelPlayer* player)
{
  const LLordCategory* lord = player != nullptr ? player->GetLordCategory() : nullptr;
  return lord != nullptr && *lord == LLordCategory::L_MAGE;
}

bool KnowsSpell(const IKelmoraObjectMap* map, const CKelPlayer* player, const CKelmoraID& spellId)
{
  const CPlayerKnownSpells* known = GetPlayerKnownSpells(player, map);
  return known != nullptr && known->Contains(spellId);
}
}

bool CheckSpellLevelAllowed(const IKelmoraObjectMap* map, const CKelmoraID& playerId, int level)
{
  if (level > kHighestCommonSpellLevel && !IsMageLord(FindPlayer(map, playerId)))
  {
    return false;
  }
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr && info->GetMaxSpellLevel() >= level;
}

bool CanResearchSpell(const IKelmoraObjectMap* map, const CKelmoraID& playerId, const CKelmoraID& spellId,
                      bool checkCost)
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  const CKelPlayer* player = FindPlayer(map, playerId);
  if (spell == nullptr || player == nullptr || !CheckSpellLevelAllowed(map, playerId, spell->GetLevel()) ||
      !PlayerOwnsBuildingOf(map, playerId, LBuildingCategory::L_MAGIC) || KnowsSpell(map, player, spellId))
  {
    return false;
  }
  CCurrency cost;
  if (!GetSpellResearchCost(&cost, map, playerId, spellId))
  {
    return false;
  }
  return !checkCost || CanBankPay(player->GetBank(), cost);
}

bool IsSpellTransferable(const CKelmoraID& spellId)
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  return spell != nullptr && !GetSpellTraits(spell->GetCategory()).summons;
}

bool GetTransferableSpells(const IKelmoraObjectMap* map, const CKelmoraID& givingPlayerId,
                           const CKelmoraID* receivingPlayerId, std::set<CKelmoraID>* set)
{
  set->clear();
  const CPlayerKnownSpells* known = GetPlayerKnownSpells(FindPlayer(map, givingPlayerId), map);
  if (known == nullptr)
  {
    return false;
  }
  const CKelPlayer* receiver = receivingPlayerId != nullptr ? FindPlayer(map, *receivingPlayerId) : nullptr;
  for (const CKelmoraID& spellId : *known)
  {
    if (IsSpellTransferable(spellId) && (receiver == nullptr || !KnowsSpell(map, receiver, spellId)))
    {
      set->insert(spellId);
    }
  }
  return !set->empty();
}

bool GetUnknownSiteSpells(const IKelmoraObjectMap* map, const CKelmoraID& mageSiteId,
                          const CKelmoraID& playerId, std::set<CKelmoraID>* set)
{
  set->clear();
  const CKelSiteMage* site = FindObjectAs<CKelSiteMage>(map, &mageSiteId);
  const CKelPlayer* player = FindPlayer(map, playerId);
  if (site == nullptr || player == nullptr)
  {
    return false;
  }
  for (const CKelmoraID& spellId : site->GetSpells())
  {
    if (!KnowsSpell(map, player, spellId))
    {
      set->insert(spellId);
    }
  }
  return !set->empty();
}
