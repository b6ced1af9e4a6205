#pragma once

#include "Client/CCommandMsg.h"
#include "Client/CommandTypes.h"

// A chat code took effect.
class CCmdCheatMsg : public CommandImpl<CCmdCheatMsg, CCommandMsg, kCmdCheat>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdCheatMsg@@";

  CCmdCheatMsg() = default;

  void Serialize(CKyStream& stream) override;
};
