#pragma once

class CCommandMsg;

// An observer of the command queue: told when each command starts and when it
// has finished. Both do nothing unless overridden.
class CNotifyCommand
{
public:
  virtual ~CNotifyCommand() = default;
  virtual void OnCommandStart(CCommandMsg* command);
  virtual void OnCommandEnd(CCommandMsg* command);
};
