#pragma once

#include "Network2/CNetMsg.h"

// Menu request: the sender starts its game with its slot.
class CMenusReqStartGameMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusReqStartGameMsg@@";

  CMenusReqStartGameMsg() = default;

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;
};
