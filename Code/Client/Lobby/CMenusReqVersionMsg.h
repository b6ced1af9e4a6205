/*
 * An empty request: its type says everything, and the version travels in the answer.
 */
#pragma once

#include "Network2/CNetMsg.h"

// Menu request: the server's game version.
class CMenusReqVersionMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCMenusReqVersionMsg@@";

  CMenusReqVersionMsg() = default;

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;
};
