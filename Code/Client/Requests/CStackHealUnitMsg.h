/*
 * Pairs a stack with one of its units, and is also the base of the revive request.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a unit of a stack is healed.
class CStackHealUnitMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackHealUnitMsg@@";

  CStackHealUnitMsg() = default;
  CStackHealUnitMsg(CKelmoraID stack, CKelmoraID unit);

  const char* GetMsgName() const override;
  // CStackReviveUnitMsg does not override this, so a field added here is streamed there too.
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetUnit() const noexcept { return m_unit; }

private:
  CKelmoraID m_stack;
  CKelmoraID m_unit;
};
