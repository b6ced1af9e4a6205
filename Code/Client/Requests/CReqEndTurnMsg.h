#pragma once

#include "Network2/CNetMsg.h"

// Request: the sender ends its turn.
class CReqEndTurnMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCReqEndTurnMsg@@";

  CReqEndTurnMsg() = default;

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;
};
