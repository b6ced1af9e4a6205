#pragma once

#include "App/Video/CIntroAnim.h"

#include <functional>

// The conclusion of a won campaign, played after its last scenario like the
// intro: skippable, on black; its end (or its failure to open) leads back
// to the menus through the handler.
class CScenEndAnim : public CIntroAnim
{
public:
  CScenEndAnim(const char* videoName, std::function<void()> onEnd);
};
