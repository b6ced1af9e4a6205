#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/NetMsgFields.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <string>
#include <vector>

class IKelmoraObjectMap;

// What a player who finished a campaign's scenario takes into the next one:
// its description, a leader it chose (with the upgrades its stack took) and
// items it chose. The leader and items are the finished scenario's own
// objects, kept alive here after their scenario is gone.
class CampaignCarryOver
{
public:
  // The most items a player takes along.
  static constexpr std::size_t kMaxItems = 3;

  // Takes the player's description and race, the leader (or none) with its
  // stack's upgrade count, and the items in the set's order.
  void Record(const CKelmoraScenarioMap* map, const CKelmoraID& player, const CKelmoraID* leader,
              const NetIdSet& items);
  // Into the new scenario: the player of the recorded race gets the
  // description; the leader of the stack in its capital takes the carried
  // leader's data and the stack its movement and upgrades; the carried items
  // overlay the capital's items in their order, and those beyond the
  // capital's items come as new ones. Then the record is cleared.
  void Apply(IKelmoraObjectMap* map);
  void Clear();

  const CKelmoraID& GetRaceId() const noexcept { return m_raceId; }
  bool HasLeader() const noexcept { return static_cast<bool>(m_leader); }
  int GetItemCount() const noexcept { return static_cast<int>(m_items.size()); }

private:
  void ApplyLeader(IKelmoraObjectMap* map, const CKelmoraID& stack) const;
  void ApplyItems(IKelmoraObjectMap* map, const CKelmoraID& capital) const;

  CKelmoraID m_raceId;
  std::string m_description;
  int m_upgradeCount = 0;
  CKelmoraScenarioMap::ObjectPtr m_leader;
  std::vector<CKelmoraScenarioMap::ObjectPtr> m_items;
};
