#pragma once

#include "Network2/CNetMsg.h"

// Session: loading the scenario failed; the client returns to the menus.
class CLoadScenarioFailureMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCLoadScenarioFailureMsg@@";

  CLoadScenarioFailureMsg() = default;

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;
};
