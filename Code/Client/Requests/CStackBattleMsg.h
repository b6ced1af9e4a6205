/*
 * Pairs an attacking stack with a target id.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a stack attacks a stack, fortification or ruin.
class CStackBattleMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackBattleMsg@@";

  CStackBattleMsg() = default;
  CStackBattleMsg(CKelmoraID stack, CKelmoraID target);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetTarget() const noexcept { return m_target; }

private:
  CKelmoraID m_stack;
  // One id serves for a stack, a fortification or a ruin; no separate field says which kind it is.
  CKelmoraID m_target;
};
