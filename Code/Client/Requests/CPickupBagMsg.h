/*
 * Holds the stack and the bag it picks up; no cell is part of the request.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a stack picks up a bag.
class CPickupBagMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCPickupBagMsg@@";

  CPickupBagMsg() = default;
  // Both parameters have the same type, so swapped arguments would still compile.
  CPickupBagMsg(CKelmoraID stack, CKelmoraID bag);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetBag() const noexcept { return m_bag; }

private:
  CKelmoraID m_stack;
  CKelmoraID m_bag;
};
