#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Messages/CBattleStateBlock.h"

#include <cstdint>

// A battle starts. A client whose player controls one of the two groups
// waits for its battle screen; any other client only watches it start.
class CCmdBattleStartMsg : public CommandImpl<CCmdBattleStartMsg, CCommandExclMsg, kCmdBattleStart>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdBattleStartMsg@@";

  CCmdBattleStartMsg() = default;
  CCmdBattleStartMsg(const CBattleStateBlock& state, int32_t battlefield);

  void Serialize(CKyStream& stream) override;
  bool NeedsAcknowledge() const override;
  int GetGroupRole() const override;
  // Also finds whether the local player controls the attacker or the defender.
  void SetTargets(IKelmoraObjectMap* objectMap, CCommandQueue* queue) override;

  // The owner of the side that the local player controls; null when none.
  const CKelmoraID* GetLocalSideOwner() const noexcept { return m_localSide.Get(); }

  const CBattleStateBlock& GetState() const noexcept { return m_state; }
  int32_t GetBattlefieldKind() const noexcept { return m_battlefield; }

private:
  CBattleStateBlock m_state;
  int32_t m_battlefield = 0;
  SmartPtr<CKelmoraID> m_localSide;
};
