#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_vector.h"
#include "Scenario/IKelScenarioObserver.h"

#include <cstdint>

class LRaceCategory;

// The relations between the races of a scenario: one entry per unordered
// pair of races with a relation word (bit 0 the alliance, bits 1..7 the
// current relation, bits 8..14 the previous one). The entries are made by the
// editor or read with the scenario; the visitors only change their values.
class CKelDiplomacy : public IKelScenarioObserver
{
public:
  struct Entry
  {
    uint8_t firstRace = 0;
    uint8_t secondRace = 0;
    int32_t relation = 0;
  };
  using Entries = ky_vector<Entry>;

  static constexpr const char* kStreamName = "SRel.dbf";
  static constexpr const char* kClassName = ".?AVCKelDiplomacy@@";
  // The identifier type of the diplomacy ("DP").
  static constexpr int kIdType = 51;
  static constexpr int kMaxRelation = 100;

  explicit CKelDiplomacy(const CKelmoraID* id);
  CKelDiplomacy(const CKelDiplomacy&) = delete;
  CKelDiplomacy& operator=(const CKelDiplomacy&) = delete;
  ~CKelDiplomacy() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The count under the counter "DIPLO", then one record per entry; reading
  // replaces the entries and accepts any values.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  const Entries& GetEntries() const { return m_entries; }

  // 0 (or false) for a pair without entry; (A, B) and (B, A) are one pair.
  int GetCurrentRelation(const LRaceCategory& a, const LRaceCategory& b) const;
  int GetPreviousRelation(const LRaceCategory& a, const LRaceCategory& b) const;
  bool IsAlliance(const LRaceCategory& a, const LRaceCategory& b) const;
  // Whether the pair has an entry, so that its values can be set.
  bool HasPair(const LRaceCategory& a, const LRaceCategory& b) const { return FindEntry(a, b) != nullptr; }

  // False, nothing changed, for a value outside 0..100 or a pair without
  // entry; the other bits of the word stay.
  bool SetCurrentRelation(CScenarioVisitor* visitor, const LRaceCategory& a, const LRaceCategory& b,
                          int value);
  bool SetPreviousRelation(CScenarioVisitor* visitor, const LRaceCategory& a, const LRaceCategory& b,
                           int value);
  // False for a pair without entry.
  bool SetAlliance(CScenarioVisitor* visitor, const LRaceCategory& a, const LRaceCategory& b, bool flag);
  // Editing: a new pair at relation 0, previously 0, no alliance; false for
  // a race without its table, the same race twice, or a pair that exists.
  bool AddPair(const LRaceCategory& a, const LRaceCategory& b);

private:
  const Entry* FindEntry(const LRaceCategory& a, const LRaceCategory& b) const;
  Entry* FindEntry(const LRaceCategory& a, const LRaceCategory& b);
  bool SetField(const LRaceCategory& a, const LRaceCategory& b, int value, int shift);
  bool StreamEntries(IKelmoraStreamEnv* env, int count);

  CKelmoraID m_id;
  Entries m_entries;
};

// The diplomacy under the root's DIPLO identifier, or null.
CKelDiplomacy* GetDiplomacy(const IKelmoraObjectMap* map);
// The current relation of the pair minus its previous one (0 without diplomacy).
int GetRelationChange(const IKelmoraObjectMap* map, const LRaceCategory& a, const LRaceCategory& b);
// The three classes of a relation value, against the game's D_WAR and
// D_NEUTRAL: war up to D_WAR, neutral above it up to D_NEUTRAL, peace above.
// Without loaded game data no value has a class.
bool IsRelationWar(int value);
bool IsRelationNeutral(int value);
bool IsRelationPeace(int value);
