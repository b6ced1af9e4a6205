/*
 * Holds the stack whose noble gives up its action, the one field added to the base message.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a noble's stack leaves its action undone.
class CNobleActionCancelMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCNobleActionCancelMsg@@";

  // For reading: the stack is invalid until Serialize fills it.
  CNobleActionCancelMsg() = default;
  explicit CNobleActionCancelMsg(CKelmoraID stack);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }

private:
  CKelmoraID m_stack;
};
