/*
 * Holds the opened clips of a battle in separate maps, keyed by unit or type with a side, by name,
 * or by side, position and healing flag. The puts wrap the raw pointer in an owner, and the
 * getters lend it out again after rewinding it. All users of one key share one clip object, so
 * fetching it again also restarts it for whoever still shows it. A lent pointer lasts until its
 * key is put again or the cache is cleared.
 */
#include "Strategic/Battle/Images/BattleAnimCache.h"

#include "Base/Random.h"
#include "Engine/Video/CSmackAnim.h"

BattleAnimCache::BattleAnimCache() = default;

BattleAnimCache::~BattleAnimCache() = default;

// Constness of the owner does not reach the clip, which is why the const getters can rewind it.
CSmackAnim* BattleAnimCache::Rewound(const Owned& clip)
{
  if (clip)
    clip->Rewind();
  return clip.get();
}

template <class Key> CSmackAnim* BattleAnimCache::Find(const std::map<Key, Owned>& clips, const Key& key)
{
  // A lookup by find leaves the map unchanged on a miss, where the index operator would add an
  // empty entry.
  const auto found = clips.find(key);
  return found != clips.end() ? Rewound(found->second) : nullptr;
}

void BattleAnimCache::PutMove(const CKelmoraID& unit, bool attackerFacing, CSmackAnim* clip)
{
  m_moves[{unit, attackerFacing}].reset(clip);
}

CSmackAnim* BattleAnimCache::GetMove(const CKelmoraID& unit, bool attackerFacing) const
{
  return Find(m_moves, std::tuple<CKelmoraID, bool>{unit, attackerFacing});
}

void BattleAnimCache::PutSpell(const CKelmoraID& unit, bool attacker, CSmackAnim* clip)
{
  m_spells[{unit, attacker}].reset(clip);
}

CSmackAnim* BattleAnimCache::GetSpell(const CKelmoraID& unit, bool attacker) const
{
  return Find(m_spells, std::tuple<CKelmoraID, bool>{unit, attacker});
}

void BattleAnimCache::PutIndividual(const CKelmoraID& type, bool attacker, std::vector<CSmackAnim*> variants)
{
  std::vector<Owned>& list = m_individual[{type, attacker}];
  // Deletes the former variants. Nulls are skipped below, so a list of nothing but nulls ends up
  // empty and HasIndividual answers false.
  list.clear();
  for (CSmackAnim* clip : variants)
    if (clip != nullptr)
      list.emplace_back(clip);
}

bool BattleAnimCache::HasIndividual(const CKelmoraID& type, bool attacker) const
{
  const auto found = m_individual.find({type, attacker});
  return found != m_individual.end() && !found->second.empty();
}

CSmackAnim* BattleAnimCache::GetIndividual(const CKelmoraID& type, bool attacker) const
{
  const auto found = m_individual.find({type, attacker});
  if (found == m_individual.end() || found->second.empty())
    return nullptr;
  // The list is not empty here, so the remainder is defined and keeps the index in range: with 3
  // variants a pick of 3 would give index 0.
  const unsigned pick = RandomCrt(static_cast<unsigned>(found->second.size()));
  return Rewound(found->second[pick % found->second.size()]);
}

void BattleAnimCache::PutSingle(const std::string& name, CSmackAnim* clip)
{
  m_singles[name].reset(clip);
}

CSmackAnim* BattleAnimCache::GetSingle(const std::string& name) const
{
  return Find(m_singles, name);
}

void BattleAnimCache::PutSelection(bool attacker, int position, bool healing, CSmackAnim* clip)
{
  m_selections[{attacker, position, healing}].reset(clip);
}

CSmackAnim* BattleAnimCache::GetSelection(bool attacker, int position, bool healing) const
{
  return Find(m_selections, std::tuple<bool, int, bool>{attacker, position, healing});
}

void BattleAnimCache::Clear()
{
  m_moves.clear();
  m_spells.clear();
  m_individual.clear();
  m_singles.clear();
  m_selections.clear();
}
