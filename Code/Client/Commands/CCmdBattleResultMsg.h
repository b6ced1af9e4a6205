#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Client/Session/UnitUpgrade.h"
#include "Network2/BattleResultRecord.h"

// What a battle action did; at the end of the battle also the winning group
// and the units that rise a level.
class CCmdBattleResultMsg : public CommandImpl<CCmdBattleResultMsg, CCommandExclMsg, kCmdBattleResult>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdBattleResultMsg@@";

  CCmdBattleResultMsg() = default;
  CCmdBattleResultMsg(const CBattleStateBlock& state, const BattleResultRecord& result,
                      const CKelmoraID* winner, const UnitUpgradeList& upgrades);

  void Serialize(CKyStream& stream) override;
  int GetGroupRole() const override;
  // Lets the refreshed units appear while the final result is still shown.
  void ReleaseObjects();

  const UnitUpgradeList& GetUpgrades() const noexcept { return m_upgrades; }

  const CBattleStateBlock& GetState() const noexcept { return m_state; }
  const BattleResultRecord& GetResult() const noexcept { return m_result; }
  const CKelmoraID* GetWinner() const noexcept { return m_winner.Get(); }

private:
  CBattleStateBlock m_state;
  BattleResultRecord m_result;
  SmartPtr<CKelmoraID> m_winner;
  UnitUpgradeList m_upgrades;
};
