#pragma once

#include "Client/CCmdProposeAllianceMsg.h"
#include "Client/CommandTypes.h"

// A player breaks its alliance with another: the breaking player first.
class CCmdBreakAllianceMsg
    : public CommandImpl<CCmdBreakAllianceMsg, CCmdProposeAllianceMsg, kCmdBreakAlliance>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdBreakAllianceMsg@@";

  using CommandImpl::CommandImpl;
};
