#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"

#include <vector>

class CScenarioText;
class IKelmoraStream;

// The cell where stacks were destroyed, one entry per loss: who lost the
// stack, its name, who destroyed it and when.
class CKelTomb : public IKelScenarioObject, public IMapElement
{
public:
  static constexpr const char* kStreamName = "STomb.dbf";
  static constexpr const char* kEntryStreamName = "STombE.dbf";
  static constexpr const char* kClassName = ".?AVCKelTomb@@";
  // The identifier type of tombs ("TO"); the type index is the cell.
  static constexpr int kIdType = 46;

  struct Entry
  {
    OwnerPtr<CKelmoraID> stackOwner;
    OwnerPtr<CScenarioText> stackName;
    OwnerPtr<CKelmoraID> killer;
    CTurnNumber turn;
  };
  using Entries = std::vector<Entry>;

  explicit CKelTomb(const CKelmoraID* id);
  CKelTomb(const CKelTomb&) = delete;
  CKelTomb& operator=(const CKelTomb&) = delete;
  ~CKelTomb() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // TOMB_ID, the cell and QTY_EP in "STomb.dbf", then one record per entry
  // in "STombE.dbf" under the tomb's identifier.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  const MapPosition* GetPosition() const override { return m_position.Get(); }
  const MapSize* GetSize() const override;

  bool IsSetUp() const { return static_cast<bool>(m_position); }
  Entries::const_iterator BeginEntries() const { return m_entries.begin(); }
  Entries::const_iterator EndEntries() const { return m_entries.end(); }
  int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
  // Whether AddEntry takes a loss with these players: at least one, and
  // each given one a player's identifier.
  static bool CanAddEntry(const CKelmoraID* stackOwner, const CKelmoraID* killer);
  // A loss: false when CanAddEntry refuses.
  bool AddEntry(const CKelmoraID* stackOwner, const CKelmoraID* killer, const char* name,
                const CTurnNumber& turn);
  // Places the tomb with its first loss; false when it is placed already.
  bool Setup(const MapPosition& position, const CKelmoraID* stackOwner, const CKelmoraID* killer,
             const char* name, const CTurnNumber& turn);

private:
  bool StreamFields(IKelmoraStream* stream, int* count);
  bool StreamEntries(IKelmoraStreamEnv* env, int count);
  bool StreamEntry(IKelmoraStream* stream, Entry* entry);

  CKelmoraID m_id;
  Entries m_entries;
  OwnerPtr<MapPosition> m_position;
};
