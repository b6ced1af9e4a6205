#pragma once

class CCommandMsg;

// What a game task hears besides input: each server command that the
// client's command queue starts and finishes. The view hands both to its
// current task when the task is one of the game's.
class IKelTask
{
public:
  virtual ~IKelTask() = default;
  virtual void OnCommandStart(CCommandMsg* command) = 0;
  virtual void OnCommandEnd(CCommandMsg* command) = 0;
};
