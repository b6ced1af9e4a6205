/*
 * Tells that a chat code took effect but not which one, since it has no fields of its own.
 */
#pragma once

#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"

// A chat code took effect.
class CCmdCheatMsg : public CommandImpl<CCmdCheatMsg, CCommandMsg, kCmdCheat>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdCheatMsg@@";

  CCmdCheatMsg() = default;

  void Serialize(CKyStream& stream) override;
};
