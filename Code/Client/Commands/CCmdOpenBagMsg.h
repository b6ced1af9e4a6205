#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"

// A stack drops a bag and opens it; the bag screen stays open until it is
// closed.
class CCmdOpenBagMsg : public CommandImpl<CCmdOpenBagMsg, CCommandMsg, kCmdOpenBag>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdOpenBagMsg@@";

  CCmdOpenBagMsg() = default;
  CCmdOpenBagMsg(CKelmoraID bag, CKelmoraID stack);

  void Serialize(CKyStream& stream) override;
  int GetGroupRole() const override;

  CKelmoraID GetBag() const noexcept { return m_bag; }
  CKelmoraID GetStack() const noexcept { return m_stack; }

private:
  CKelmoraID m_bag;
  CKelmoraID m_stack;
};
