#pragma once

// Where a 2D engine asks for a new present of the screen.
class I2DEngineRedraw
{
public:
  virtual ~I2DEngineRedraw() = default;
  virtual void Invalidate() = 0;
  virtual void Enable(bool enabled) = 0;
  virtual bool IsEnabled() = 0;
};
