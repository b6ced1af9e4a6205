/*
 * Carries one stack id from its constructor to Serialize and the getter.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a stack dismisses its leader.
class CStackDismissLeaderMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackDismissLeaderMsg@@";

  CStackDismissLeaderMsg() = default;
  // Explicit, so a bare stack id does not convert into a dismissal implicitly.
  explicit CStackDismissLeaderMsg(CKelmoraID stack);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }

private:
  CKelmoraID m_stack;
};
