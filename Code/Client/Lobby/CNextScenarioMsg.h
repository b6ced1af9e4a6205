#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Network2/CNetMsg.h"
#include "Network2/NetMsgFields.h"

// Campaign request: go on to the campaign's next scenario, carrying the chosen
// leader (none when absent) and the chosen items over.
class CNextScenarioMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCNextScenarioMsg@@";

  CNextScenarioMsg() = default;
  CNextScenarioMsg(const CKelmoraID* leader, const NetIdSet& items);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  // The leader carried over; null when none.
  const CKelmoraID* GetLeader() const noexcept { return m_leader.Get(); }
  const NetIdSet& GetItems() const noexcept { return m_items; }

private:
  OwnerPtr<CKelmoraID> m_leader;
  NetIdSet m_items;
};
