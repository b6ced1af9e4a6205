/*
 * A request with no data of its own, told apart from other messages by its name.
 */
#pragma once

#include "Network2/CNetMsg.h"

// Menu request: the session's scenario information.
class CMenusReqInfoMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusReqInfoMsg@@";

  CMenusReqInfoMsg() = default;

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;
};
