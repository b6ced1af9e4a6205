#pragma once

// A map animation as the command that plays it sees it: started once; it
// tells its frames and its end to the command's ICommandAnimNotify. The end
// may come inside Start. The command deletes it after the end, never inside
// the call that tells it (CCommandAnimation keeps that rule).
class ICommandAnim
{
public:
  virtual ~ICommandAnim() = default;
  // False when the animation cannot start: then it tells nothing.
  virtual bool Start() = 0;
};
