#pragma once

#include "ImgLib/Images/CKelIsoAnimSimple.h"

class IIsoAnimNotify;

// A map animation that tells a listener (not owned, may be null) about each
// frame it steps to and, when it does not loop, about its end: once on its
// last frame it stays there and reports the end on every tick.
class CKelIsoAnim : public CKelIsoAnimSimple
{
public:
  CKelIsoAnim(CSmackAnim* animation, bool loop, int startFrame, IIsoAnimNotify* listener);
  ~CKelIsoAnim() override;
  void Animate() override;

private:
  IIsoAnimNotify* m_listener;
  bool m_loop;
};
