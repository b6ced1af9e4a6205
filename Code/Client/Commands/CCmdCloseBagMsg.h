/*
 * Signals by its arrival alone that the bag is closed.
 */
#pragma once

#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"

// The open bag is closed.
class CCmdCloseBagMsg : public CommandImpl<CCmdCloseBagMsg, CCommandMsg, kCmdCloseBag>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdCloseBagMsg@@";

  CCmdCloseBagMsg() = default;

  void Serialize(CKyStream& stream) override;
  // Answers kGroupCloses, so the group ends with this command.
  int GetGroupRole() const override;
};
