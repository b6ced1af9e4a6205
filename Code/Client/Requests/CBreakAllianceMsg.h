#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Requests/CProposeAllianceMsg.h"

// Request: the sender breaks its alliance with another player.
class CBreakAllianceMsg : public CProposeAllianceMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCBreakAllianceMsg@@";

  CBreakAllianceMsg() = default;
  explicit CBreakAllianceMsg(CKelmoraID player);

  const char* GetMsgName() const override;
};
