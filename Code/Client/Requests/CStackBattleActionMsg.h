#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Request: the action a person chose for the acting unit of a battle, with the
// battle record it was chosen on.
class CStackBattleActionMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackBattleActionMsg@@";

  CStackBattleActionMsg() = default;
  CStackBattleActionMsg(const CBattleStateBlock& record, int32_t action, CKelmoraID target);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  const CBattleStateBlock& GetRecord() const noexcept { return m_record; }
  int32_t GetAction() const noexcept { return m_action; }
  CKelmoraID GetTarget() const noexcept { return m_target; }

private:
  CBattleStateBlock m_record;
  int32_t m_action = 0;
  CKelmoraID m_target;
};
