#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"

// A stack appears on the map.
class CCmdStackAppearMsg : public CommandImpl<CCmdStackAppearMsg, CCommandMsg, kCmdStackAppear>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdStackAppearMsg@@";

  CCmdStackAppearMsg() = default;
  CCmdStackAppearMsg(CKelmoraID stack);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }

private:
  CKelmoraID m_stack;
};
