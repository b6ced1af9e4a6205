#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Storage/IKelmoraStreamCount.h"

#include <cstdint>
#include <map>
#include <utility>

class CKelStreamEnvDB;
class IKelmoraStream;

// The counters of a scenario in the database: one row of "SCount.dbf" per
// (counter type, identifier) with ID, COUNT and TYPE (the type's name), and
// a row of type "COUNTSTREAM" under the scenario's identifier that holds how
// many counter rows there are, itself included. Reading loads them all on
// creation; writing keeps them in memory until Store.
class CKelStreamCountDB : public IKelmoraStreamCount
{
public:
  explicit CKelStreamCountDB(CKelStreamEnvDB* env);

  // Writing: enters the pair, false when it is already present. Reading:
  // the stored value, false when the pair is absent.
  bool StreamCount(int* type, const CKelmoraID* id, int* value) override;

  // Writing: the rows of every counter, the "COUNTSTREAM" one included.
  bool Store();

  bool IsUsable() const { return m_usable; }

private:
  using Key = std::pair<int, uint32_t>;

  bool Load();
  bool LoadRow(IKelmoraStream* stream);

  CKelStreamEnvDB* m_env;
  CKelmoraID m_scenarioId;
  std::map<Key, int> m_counts;
  bool m_usable = false;
};
