#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// The outcome of a noble's action: the noble's stack, the player who ordered
// it, its target, the object that the result names, the result's value, the
// action's identifier and whether it succeeded.
class CCmdNobleResultMsg : public CommandImpl<CCmdNobleResultMsg, CCommandExclMsg, kCmdNobleResult>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdNobleResultMsg@@";

  CCmdNobleResultMsg() = default;
  CCmdNobleResultMsg(CKelmoraID noble, CKelmoraID player, CKelmoraID target, CKelmoraID resultTarget,
                     int32_t value, int32_t action, uint8_t success);

  void Serialize(CKyStream& stream) override;
  int GetGroupRole() const override;

  CKelmoraID GetNobleStack() const noexcept { return m_noble; }
  CKelmoraID GetPlayer() const noexcept { return m_player; }
  CKelmoraID GetTarget() const noexcept { return m_target; }
  CKelmoraID GetResultTarget() const noexcept { return m_resultTarget; }
  int32_t GetValue() const noexcept { return m_value; }
  int32_t GetActionId() const noexcept { return m_action; }
  bool IsSuccess() const noexcept { return m_success != 0; }

private:
  CKelmoraID m_noble;
  CKelmoraID m_player;
  CKelmoraID m_target;
  CKelmoraID m_resultTarget;
  int32_t m_value = 0;
  int32_t m_action = 0;
  uint8_t m_success = 0;
};
