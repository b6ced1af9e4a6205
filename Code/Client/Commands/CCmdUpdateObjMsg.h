#pragma once

#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"

// Objects changed; the refresh that follows carries them.
class CCmdUpdateObjMsg : public CommandImpl<CCmdUpdateObjMsg, CCommandMsg, kCmdUpdateObj>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdUpdateObjMsg@@";

  CCmdUpdateObjMsg() = default;

  void Serialize(CKyStream& stream) override;
};
