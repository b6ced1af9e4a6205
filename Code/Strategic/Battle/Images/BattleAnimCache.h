#pragma once

#include "Base/CKelmoraID.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class CSmackAnim;

// The clips a battle may need, opened before the screen shows so that
// playback only rewinds and steps them. It owns every clip it holds; every
// getter rewinds the clip to its first frame (null when absent).
class BattleAnimCache
{
public:
  BattleAnimCache();
  ~BattleAnimCache();
  BattleAnimCache(const BattleAnimCache&) = delete;
  BattleAnimCache& operator=(const BattleAnimCache&) = delete;

  // Each put takes the clip (null is kept as absent); a second put for the
  // same key replaces the first.
  void PutMove(const CKelmoraID& unit, bool attackerFacing, CSmackAnim* clip);
  CSmackAnim* GetMove(const CKelmoraID& unit, bool attackerFacing) const;
  void PutSpell(const CKelmoraID& unit, bool attacker, CSmackAnim* clip);
  CSmackAnim* GetSpell(const CKelmoraID& unit, bool attacker) const;
  void PutIndividual(const CKelmoraID& type, bool attacker, std::vector<CSmackAnim*> variants);
  bool HasIndividual(const CKelmoraID& type, bool attacker) const;
  // A variant chosen at random; null when the type has none for the side.
  CSmackAnim* GetIndividual(const CKelmoraID& type, bool attacker) const;
  // The single clips by file name ("CROIX.SMK", "PARALYZE.SMK", ...).
  void PutSingle(const std::string& name, CSmackAnim* clip);
  CSmackAnim* GetSingle(const std::string& name) const;
  void PutSelection(bool attacker, int position, bool healing, CSmackAnim* clip);
  CSmackAnim* GetSelection(bool attacker, int position, bool healing) const;
  // Deletes every clip.
  void Clear();

private:
  using Owned = std::unique_ptr<CSmackAnim>;
  static CSmackAnim* Rewound(const Owned& clip);
  template <class Key> static CSmackAnim* Find(const std::map<Key, Owned>& clips, const Key& key);

  std::map<std::tuple<CKelmoraID, bool>, Owned> m_moves;
  std::map<std::tuple<CKelmoraID, bool>, Owned> m_spells;
  std::map<std::tuple<CKelmoraID, bool>, std::vector<Owned>> m_individual;
  std::map<std::string, Owned> m_singles;
  std::map<std::tuple<bool, int, bool>, Owned> m_selections;
};
