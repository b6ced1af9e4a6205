#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/IKelScenarioObject.h"

#include <vector>

class CKelPlayer;
class CScenarioVisitor;
class IKelmoraStream;

// The strategic spells a player has learned, kept sorted by identifier after
// every stream. The research rules add to it through the player visitors.
class CPlayerKnownSpells : public IKelScenarioObject
{
public:
  using Ids = std::vector<CKelmoraID>;
  using const_iterator = Ids::const_iterator;

  static constexpr const char* kStreamName = "SSpell.dbf";
  static constexpr const char* kListStreamName = "SSpellL.dbf";
  static constexpr const char* kClassName = ".?AVCPlayerKnownSpells@@";
  // The identifier type of known spells ("KS").
  static constexpr int kIdType = 26;

  explicit CPlayerKnownSpells(const CKelmoraID* id);
  CPlayerKnownSpells(const CPlayerKnownSpells&) = delete;
  CPlayerKnownSpells& operator=(const CPlayerKnownSpells&) = delete;
  ~CPlayerKnownSpells() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The record of the set, then one record per spell; reading appends. The
  // list is sorted afterwards, may not hold a spell twice ("KnownSpell:
  // Duplicate entries") nor one the game data lacks ("KnownSpell: invalid
  // spell '%s'"), and the set must have its player.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  bool HasPlayerId() const { return static_cast<bool>(m_player); }
  const CKelmoraID* GetPlayerId() const { return m_player.Get(); }
  const_iterator Begin() const { return m_spells.begin(); }
  const_iterator End() const { return m_spells.end(); }
  const_iterator begin() const { return Begin(); }
  const_iterator end() const { return End(); }
  std::size_t Size() const { return m_spells.size(); }
  const_iterator Find(const CKelmoraID& spellId) const;
  bool Contains(const CKelmoraID& spellId) const { return Find(spellId) != End(); }
  // False when already known.
  bool Add(CScenarioVisitor* visitor, const CKelmoraID& spellId);
  // Editing: the set of a new player; false when it has its player already.
  bool InitNew(const CKelmoraID& playerId);
  // Editing: false when the spell is not known.
  bool RemoveSpell(CScenarioVisitor* visitor, const CKelmoraID& spellId);

private:
  bool StreamFields(IKelmoraStreamEnv* env, IKelmoraStream* stream);
  bool CheckSpells(IKelmoraStream* stream);

  CKelmoraID m_id;
  OwnerPtr<CKelmoraID> m_player;
  Ids m_spells;
};

// The known spells of the player, or null.
CPlayerKnownSpells* GetPlayerKnownSpells(const CKelPlayer* player, const IKelmoraObjectMap* map);
