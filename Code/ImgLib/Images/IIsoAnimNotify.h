#pragma once

class C2DImage;

// Told by a running map animation about each frame it steps to and about
// its end.
class IIsoAnimNotify
{
public:
  virtual ~IIsoAnimNotify() = default;
  virtual void OnAnimFrame(C2DImage* image, int frame) = 0;
  virtual void OnAnimEnd(C2DImage* image) = 0;
};
