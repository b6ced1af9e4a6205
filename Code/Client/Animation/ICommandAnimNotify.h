#pragma once

// What a running map animation tells the command that plays it: the events
// of its pictures' frames (a death's removal frame, a spell's effect) and
// its end, exactly once.
class ICommandAnimNotify
{
public:
  virtual ~ICommandAnimNotify() = default;
  virtual void OnCommandAnimFrame(int /*event*/) {}
  virtual void OnCommandAnimEnd() = 0;
};
