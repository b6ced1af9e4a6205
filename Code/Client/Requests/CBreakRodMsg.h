/*
 * Holds the two identifiers of a rod-breaking request, set by the constructor or filled by
 * Serialize.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a stack breaks a rod.
class CBreakRodMsg : public CNetMsg
{
public:
  // A literal of its own: renaming the class does not change it.
  static constexpr const char* kMsgName = ".?AVCBreakRodMsg@@";

  CBreakRodMsg() = default;
  CBreakRodMsg(CKelmoraID stack, CKelmoraID rod);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetRod() const noexcept { return m_rod; }

private:
  CKelmoraID m_stack;
  CKelmoraID m_rod;
};
