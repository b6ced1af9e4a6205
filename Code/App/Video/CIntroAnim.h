#pragma once

#include "App/Video/CAnimInterf.h"

#include <functional>

// The intro video played at start-up: skippable, on black; its end tells
// the start-up sequence, once.
class CIntroAnim : public CAnimInterf
{
public:
  CIntroAnim(const char* videoName, std::function<void()> onEnd);
  void OnAnimEnd() override;

private:
  std::function<void()> m_onEnd;
};
