#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"
#include "Platform/Os/WinTypes.h"

// Request: a stack uses a wand or scroll that a holder carries on a map cell.
class CCastWandScrollMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCCastWandScrollMsg@@";

  CCastWandScrollMsg() = default;
  CCastWandScrollMsg(CKelmoraID stack, CKelmoraID holder, CKelmoraID item, const POINT& target);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  CKelmoraID GetHolder() const noexcept { return m_holder; }
  CKelmoraID GetItem() const noexcept { return m_item; }
  const POINT& GetTarget() const noexcept { return m_target; }

private:
  CKelmoraID m_stack;
  CKelmoraID m_holder;
  CKelmoraID m_item;
  POINT m_target;
};
