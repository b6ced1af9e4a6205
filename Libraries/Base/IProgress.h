#pragma once

// How a long loading sequence reports its progress (the loading screen
// implements it).
class IProgress
{
public:
  virtual ~IProgress() = default;
  virtual void SetTotal(int total) = 0;
  virtual int GetTotal() = 0;
  virtual void SetPosition(int position) = 0;
  virtual int GetPosition() = 0;
  virtual void Step() = 0;
};
