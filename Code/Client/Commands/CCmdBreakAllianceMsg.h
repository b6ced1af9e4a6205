#pragma once

#include "Client/Commands/CCmdProposeAllianceMsg.h"
#include "Client/Commands/CommandTypes.h"

// A player breaks its alliance with another: the breaking player first.
class CCmdBreakAllianceMsg
    : public CommandImpl<CCmdBreakAllianceMsg, CCmdProposeAllianceMsg, kCmdBreakAlliance>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdBreakAllianceMsg@@";

  using CommandImpl::CommandImpl;
};
