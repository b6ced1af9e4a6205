/*
 * Pairs a stack with the upgrade for its leader; the leader has no field of its own, only the
 * stack id leads to it.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a stack's leader takes an upgrade.
class CStackUpgLeaderMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackUpgLeaderMsg@@";

  CStackUpgLeaderMsg() = default;
  CStackUpgLeaderMsg(CKelmoraID stack, CKelmoraID upgrade);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetUpgrade() const noexcept { return m_upgrade; }

private:
  CKelmoraID m_stack;
  CKelmoraID m_upgrade;
};
